#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <vector>

#include "AccessibilityOn.h"
#include "NewPractice.h"
#include "WorksheetFixture.h"

namespace {

struct TNode {
  QAccessible::Role Role;
  std::string Name, Description;
};

void Walk(QAccessibleInterface* node, std::vector<TNode>& nodes) {
  if (!node || !node->isValid() || node->state().invisible) return;
  nodes.push_back({node->role(), node->text(QAccessible::Name).toStdString(),
                   node->text(QAccessible::Description).toStdString()});
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), nodes);
}

// What the accessibility bus hears: every event, with the name it carries then.
std::vector<std::pair<QAccessible::Event, std::string>>* gHeard = nullptr;
void Hear(QAccessibleEvent* event) {
  if (!gHeard) return;
  QAccessibleInterface* node = event->accessibleInterface();
  gHeard->push_back({event->type(), node ? node->text(QAccessible::Name).toStdString() : std::string()});
}

// The practice window as a screen reader meets it, through Qt's accessibility interfaces.
class PracticeAccessibility : public WorksheetFixture {
 protected:
  PracticeAccessibility() : Practice(NewPractice(*Form)) {
    TurnAccessibilityOn();
    QAccessible::installUpdateHandler(Hear);
    gHeard = &Heard;
  }
  ~PracticeAccessibility() override {
    gHeard = nullptr;
    QAccessible::installUpdateHandler(nullptr);
  }
  std::vector<TNode> Tree() const {
    std::vector<TNode> nodes;
    Walk(QAccessible::queryAccessibleInterface(Practice.Widget()), nodes);
    return nodes;
  }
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

  TFormPractice& Practice;
  std::vector<std::pair<QAccessible::Event, std::string>> Heard;
};

TEST_F(PracticeAccessibility, ReadingBlanksAreNamedAndMarksAreSaidAndAnnounced) {
  std::vector<TNode> nodes = Tree();
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, "おんどけいを よみましょう")) << "the heading";
  for (int i = 1; i <= kGaugeCount; ++i) {
    EXPECT_TRUE(Find(nodes, QAccessible::EditableText, "温度計 " + std::to_string(i) + " の こたえ")) << i;
    EXPECT_FALSE(Find(nodes, QAccessible::Slider, "温度計 " + std::to_string(i)))
        << i << ": a thermometer to read does not say its value, which is the question";
  }
  Practice.Answer(1)->SetText(std::to_string(Practice.Asked(1)));
  Practice.Answer(2)->SetText(std::to_string(Practice.Asked(2) + 1));
  Practice.Answer(3)->SetText("x");
  ClickButton(Practice.ButtonMark);
  nodes = Tree();
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, "せいかい"));
  const std::string wrong = "ちがいます。こたえ " + std::to_string(Practice.Asked(2)) + "度";
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, wrong));
  EXPECT_TRUE(Find(nodes, QAccessible::StaticText, "すうじで かきましょう"));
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
  Practice.Gauge(1)->SetAccessibleValue(Practice.Asked(1));
  ClickButton(Practice.ButtonMark);
  EXPECT_TRUE(Find(Tree(), QAccessible::StaticText, "ぼうを うごかしましょう"));
  EXPECT_TRUE(HeardName("せいかい"));
}

}  // namespace
