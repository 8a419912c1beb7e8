/*
 * Checks what a screen reader can learn from the practice window, and above all that it does not
 * give away a temperature the pupil is meant to read. The tests take the accessibility tree in two
 * ways: Walk gathers what is shown, to look up roles and names, and WalkAll also gathers hidden
 * nodes with everything they say. A handler installed by the fixture records accessibility events
 * while a test runs. Texts from the tree and from events are then searched for the temperatures
 * the window is currently asking for.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <regex>
#include <set>
#include <vector>

#include "AccessibilityOn.h"
#include "NewPractice.h"
#include "WorksheetFixture.h"

namespace {

struct TNode {
  QAccessible::Role Role;
  std::string Name, Description;
};

// Collects nodes depth first and stops at an invisible one, so its children are left out too, even
// if they do not report themselves as invisible.
void Walk(QAccessibleInterface* node, std::vector<TNode>& nodes) {
  if (!node || !node->isValid() || node->state().invisible) return;
  nodes.push_back({node->role(), node->text(QAccessible::Name).toStdString(),
                   node->text(QAccessible::Description).toStdString()});
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), nodes);
}

// A node as the accessibility bus carries it, hidden or not, with all that it says.
struct TBusNode {
  QObject* Object;
  bool Invisible;
  std::string Texts;  // name, description and value text
  std::optional<int> Value;
};

// The line breaks keep digits of neighbouring texts apart: a name ending in 1 followed by a
// description of 2度 must tell 2, not 12.
std::string Says(QAccessibleInterface* node) {
  return node->text(QAccessible::Name).toStdString() + "\n" +
         node->text(QAccessible::Description).toStdString() + "\n" +
         node->text(QAccessible::Value).toStdString();
}

// Unlike Walk it records invisible nodes and goes on into their children. The value stays empty
// for a node without a value interface, which differs from a value of 0.
void WalkAll(QAccessibleInterface* node, std::vector<TBusNode>& nodes) {
  if (!node || !node->isValid()) return;
  std::optional<int> value;
  if (QAccessibleValueInterface* slider = node->valueInterface()) value = slider->currentValue().toInt();
  nodes.push_back({node->object(), node->state().invisible != 0, Says(node), value});
  for (int i = 0; i < node->childCount(); ++i) WalkAll(node->child(i), nodes);
}

// The temperatures that a text tells: every number written before 度 or ℃, without its sign.
std::set<int> TemperaturesIn(const std::string& text) {
  // The pattern works on UTF-8 bytes, so the two units are written as alternatives; a bracket
  // class would match their single bytes. A number without a unit is passed over: "温度計 3 の こたえ"
  // tells nothing, "こたえ 12度" tells 12, and "-5度" tells 5.
  static const std::regex told(R"((\d+)\s*(度|℃))");
  std::set<int> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), told); match != std::sregex_iterator();
       ++match)
    found.insert(std::stoi((*match)[1].str()));
  return found;
}

// What the accessibility bus hears: every event, with the name it carries then.
std::vector<std::pair<QAccessible::Event, std::string>>* gHeard = nullptr;
std::vector<std::string>* gHeardTexts = nullptr;
// Qt takes a plain function here, which cannot carry the fixture along, so the lists are reached
// through the global pointers. An event without an interface is kept with an empty name but adds
// no text.
void Hear(QAccessibleEvent* event) {
  if (!gHeard) return;
  QAccessibleInterface* node = event->accessibleInterface();
  gHeard->push_back({event->type(), node ? node->text(QAccessible::Name).toStdString() : std::string()});
  if (node && gHeardTexts) gHeardTexts->push_back(Says(node));
}

// The practice window as a screen reader meets it, through Qt's accessibility interfaces.
class PracticeAccessibility : public WorksheetFixture {
 protected:
  // The window is opened in the initialiser list, before the handler is installed, so the events
  // of its opening are not recorded.
  PracticeAccessibility() : Practice(NewPractice(*Form)) {
    TurnAccessibilityOn();
    QAccessible::installUpdateHandler(Hear);
    gHeard = &Heard;
    gHeardTexts = &HeardTexts;
  }
  // The lists die before the base fixture is torn down, so the pointers are cleared first and
  // later events find nowhere to write.
  ~PracticeAccessibility() override {
    gHeard = nullptr;
    gHeardTexts = nullptr;
    QAccessible::installUpdateHandler(nullptr);
  }
  std::vector<TNode> Tree() const {
    std::vector<TNode> nodes;
    Walk(QAccessible::queryAccessibleInterface(Practice.Widget()), nodes);
    return nodes;
  }
  // The result points into the given vector, so it must not be kept longer than that vector lives.
  static const TNode* Find(const std::vector<TNode>& nodes, QAccessible::Role role, const std::string& name) {
    for (const TNode& node : nodes)
      if (node.Role == role && node.Name == name) return &node;
    return nullptr;
  }
  bool HeardName(const std::string& name) const {
    for (const auto& [type, heard] : Heard)
      if (type == QAccessible::NameChanged && heard == name) return true;
    return false;
  }

  // The whole application as the bus walks it, from its root, hidden nodes included.
  static std::vector<TBusNode> Bus() {
    std::vector<TBusNode> nodes;
    WalkAll(QAccessible::queryAccessibleInterface(qApp), nodes);
    return nodes;
  }
  // The temperatures that the thermometers to read ask for, as written without a sign.
  std::set<int> Readings() const {
    // The sign is dropped to match TemperaturesIn, which reads -12度 as 12.
    std::set<int> readings;
    for (int i = 1; i <= kGaugeCount; ++i) readings.insert(std::abs(Practice.Asked(i)));
    return readings;
  }
  // The first reading that a text tells, or none.
  std::optional<int> ToldReading(const std::string& text) const {
    for (int temperature : TemperaturesIn(text))
      if (Readings().count(temperature)) return temperature;
    return std::nullopt;
  }
  bool IsGauge(const QObject* object) const {
    for (int i = 1; i <= kGaugeCount; ++i)
      if (Practice.Gauge(i)->Widget() == object) return true;
    return false;
  }

  TFormPractice& Practice;
  std::vector<std::pair<QAccessible::Event, std::string>> Heard;
  std::vector<std::string> HeardTexts;
};

struct TShownCase {
  const char* Name;
  TExercise Exercise;
  bool GraphPage;
  // The thermometers show the temperatures asked, which a pupil is to read.
  bool ReadingsAreQuestions;
};

// The cases run in this order on one window. The last returns to reading after the day's exercise,
// so anything the day's pages leave behind would show up there.
const TShownCase kShownCases[] = {
    {"よみとる", exRead, false, true},
    {"あらわす", exSet, false, false},
    {"the day's thermometers", exDay, false, true},
    {"the day's graph", exDay, true, true},
    {"よみとる after the day", exRead, false, true},
};

// In each exercise the bus carries what the window shows, each control once under the
// window, nothing hidden; and before marking no node tells a thermometer's reading.
TEST_F(PracticeAccessibility, TheBusCarriesWhatIsShownOnceAndNoReadingToRead) {
  for (const TShownCase& shown : kShownCases) {
    SCOPED_TRACE(shown.Name);
    Practice.ChooseExercise(shown.Exercise);
    if (shown.GraphPage) ClickButton(Practice.ButtonPage);
    ASSERT_EQ(Practice.ShowsGraph(), shown.GraphPage);
    const std::vector<TBusNode> bus = Bus();
    const auto count = [&bus](const QObject* object) {
      return std::count_if(bus.begin(), bus.end(),
                           [object](const TBusNode& node) { return node.Object == object; });
    };
    EXPECT_EQ(count(Practice.Widget()), 1) << "the window";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Practice.Widget())->role(), QAccessible::Window);
    for (TComponent* component : Practice.Components()) {
      const auto* control = dynamic_cast<TControl*>(component);
      if (!control || !control->Widget()) continue;
      // A visible control must appear exactly once and a hidden one not at all, so both a
      // duplicate and a leftover fail.
      EXPECT_EQ(count(control->Widget()), control->Widget()->isVisible() ? 1 : 0) << control->Name();
    }
    std::vector<TBusNode> window;
    WalkAll(QAccessible::queryAccessibleInterface(Practice.Widget()), window);
    for (const TBusNode& node : window) {
      EXPECT_FALSE(node.Invisible) << "a hidden " << node.Object->metaObject()->className() << ": "
                                   << node.Texts;
      // When the pupil sets the thermometers, the temperatures are the task itself and have to be
      // told.
      if (!shown.ReadingsAreQuestions) continue;
      const std::optional<int> told = ToldReading(node.Texts);
      // The message is only evaluated when the check fails, that is when there is a reading to
      // dereference.
      EXPECT_FALSE(told) << *told << " is told by: " << node.Texts;
      EXPECT_FALSE(IsGauge(node.Object) && node.Value)
          << "a thermometer to read has a value: " << *node.Value;
    }
  }
}

// A new round's temperatures are not heard either, from controls that are hidden.
TEST_F(PracticeAccessibility, ANewRoundToReadIsNotHeard) {
  for (const TExercise exercise : {exRead, exDay}) {
    SCOPED_TRACE(ExerciseName(exercise));
    Practice.ChooseExercise(exercise);
    // Drops what choosing the exercise announced. Readings() is asked only after the click, so the
    // texts are compared with the new round's temperatures.
    HeardTexts.clear();
    ClickButton(Practice.ButtonNext);
    for (const std::string& heard : HeardTexts) {
      const std::optional<int> told = ToldReading(heard);
      EXPECT_FALSE(told) << *told << " is heard in: " << heard;
    }
  }
}

TEST_F(PracticeAccessibility, ReadingBlanksAreNamedAndMarksAreSaidAndAnnounced) {
  std::vector<TNode> nodes = Tree();
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, "おんどけいを よみましょう")) << "the heading";
  for (int i = 1; i <= kGaugeCount; ++i) {
    EXPECT_TRUE(Find(nodes, QAccessible::EditableText, "温度計 " + std::to_string(i) + " の こたえ")) << i;
    EXPECT_FALSE(Find(nodes, QAccessible::Slider, "温度計 " + std::to_string(i)))
        << i << ": a thermometer to read does not say its value, which is the question";
  }
  // One right answer, one wrong by a degree and one that is no number bring out the three
  // different remarks. The other blanks are left untouched, so the round's result is one right out
  // of six.
  Practice.Answer(1)->SetText(std::to_string(Practice.Asked(1)));
  Practice.Answer(2)->SetText(std::to_string(Practice.Asked(2) + 1));
  Practice.Answer(3)->SetText("x");
  ClickButton(Practice.ButtonMark);
  // The tree is a snapshot of texts, so it has to be taken again after marking.
  nodes = Tree();
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, "せいかい"));
  const std::string wrong = "ちがいます。こたえ " + std::to_string(Practice.Asked(2)) + "度";
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, wrong));
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, "すうじで かきましょう"));
  // The line under the blank says its words as written, though it shows them on two lines.
  QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(Practice.Correction(3)->Widget());
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->text(QAccessible::Name).toStdString(), "すうじで かきましょう");
  // The font's height may be negative, as is usual for a size given without internal leading,
  // hence the absolute value.
  EXPECT_EQ(Practice.Correction(3)->Height(), 2 * std::abs(Practice.Correction(3)->Font().Height)) << "two lines";
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, "6もんちゅう 1もん せいかい"));
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, Practice.LabelTally->Caption())) << "the tally";
  EXPECT_TRUE(HeardName("せいかい"));
  EXPECT_TRUE(HeardName(wrong));
  EXPECT_TRUE(HeardName("6もんちゅう 1もん せいかい")) << "the round's result is announced";
}

TEST_F(PracticeAccessibility, EachTubeSaysTheTemperatureToShow) {
  Practice.RadioGroupExercise->SetItemIndex(1);
  const std::vector<TNode> nodes = Tree();
  for (int i = 1; i <= kGaugeCount; ++i) {
    const TNode* gauge = Find(nodes, QAccessible::Slider, "温度計 " + std::to_string(i));
    ASSERT_TRUE(gauge) << i;
    EXPECT_EQ(gauge->Description, std::to_string(Practice.Asked(i)) + "度に しましょう") << i;
  }
  // Only the first thermometer is set, through the accessible value as assistive software would do
  // it; the untouched ones bring up the request to move the column.
  Practice.Gauge(1)->SetAccessibleValue(Practice.Asked(1));
  ClickButton(Practice.ButtonMark);
  EXPECT_TRUE(Find(Tree(), QAccessible::StaticText, "ぼうを うごかしましょう"));
  EXPECT_TRUE(HeardName("せいかい"));
}

}  // namespace
