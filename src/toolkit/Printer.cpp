#include "Printer.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>
#include <vector>

#include "QtConvert.h"

namespace {

const char* const kNoPrinter = "プリンタがインストールされていません。";

std::string Quoted(const QString& name) { return "「" + FromQString(name) + "」"; }

// CUPS is opened when the first job is sent: linked, it would bring some twenty libraries
// (Kerberos, GnuTLS, Avahi) into every start of the program, which mostly prints nothing.
struct TCups {
  decltype(&cupsPrintFile) PrintFile = nullptr;
  decltype(&cupsLastErrorString) LastErrorString = nullptr;
};

const TCups& Cups() {
  static const TCups cups = [] {
    TCups opened;
    if (void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL)) {
      opened.PrintFile = reinterpret_cast<decltype(&cupsPrintFile)>(dlsym(library, "cupsPrintFile"));
      opened.LastErrorString =
          reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(library, "cupsLastErrorString"));
    }
    return opened;
  }();
  if (!cups.PrintFile || !cups.LastErrorString)
    throw EPrinter("印刷の しくみ(CUPS)が 見つかりません。パソコンの 係の人に 知らせてください。",
                   "the printing system's library libcups.so.2 cannot be loaded");
  return cups;
}

// The options chosen in the printer dialog that Qt keeps for CUPS alone, as name and
// value pairs (Qt's private key for them).
constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

const char* SidesOption(const QPrinter& device) {
  switch (device.duplex()) {
    case QPrinter::DuplexNone:
      return "one-sided";
    case QPrinter::DuplexLongSide:
      return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
      return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
      break;
  }
  return device.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                    : "two-sided-short-edge";
}

// The options that Qt's own CUPS printing sends with a job. Qt's "landscape" is left
// out: sent without a value it reaches the spooler as false, and the pages are laid out
// landscape already.
std::vector<std::pair<std::string, std::string>> JobOptions(QPrinter& device) {
  std::vector<std::pair<std::string, std::string>> options{
      {"media", FromQString(device.pageLayout().pageSize().key())}, {"sides", SidesOption(device)}};
  if (device.copyCount() > 1) {
    options.emplace_back("copies", std::to_string(device.copyCount()));
    if (device.collateCopies()) options.emplace_back("Collate", "True");
  }
  const QStringList chosen = device.printEngine()->property(kCupsOptionsKey).toStringList();
  for (qsizetype at = 0; at + 1 < chosen.size(); at += 2)
    options.emplace_back(FromQString(chosen[at]), FromQString(chosen[at + 1]));
  return options;
}

void SetPdfOutput(QPrinter& device, const std::string& path) {
  device.setOutputFormat(QPrinter::PdfFormat);
  device.setOutputFileName(ToQString(path));
  device.setPageSize(QPageSize(QPageSize::A4));
}

QPageLayout::Orientation ToQOrientation(TPrinterOrientation orientation) {
  return orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}
}  // namespace

TPrinter::TPrinter() = default;

TPrinter::~TPrinter() = default;

// A device made for a printer that writes a PDF file alone takes over its file and
// orientation, set as they would have been set on it.
QPrinter& TPrinter::MadeDevice() const {
  if (FDevice) return *FDevice;
  FDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!FPdfFile.empty()) {
    SetPdfOutput(*FDevice, FPdfFile);
    FDevice->setPageOrientation(ToQOrientation(FPdfOrientation));
  }
  return *FDevice;
}

TPrinterOrientation TPrinter::Orientation() const {
  if (WritesPdfAlone()) return FPdfOrientation;
  return MadeDevice().pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  if (WritesPdfAlone()) {
    FPdfOrientation = orientation;
    return;
  }
  MadeDevice().setPageOrientation(ToQOrientation(orientation));
}

void TPrinter::SetPrinterName(const std::string& name) {
  FRequestedName = name;
  QPrinter& device = MadeDevice();
  const QPageLayout layout = device.pageLayout();
  device.setPrinterName(ToQString(name));
  device.setPageOrientation(layout.orientation());
}

std::string TPrinter::Name() const { return FromQString(MadeDevice().printerName()); }

std::string TPrinter::NameOrDefault() const {
  const QString name = MadeDevice().printerName();
  return FromQString(name.isEmpty() ? QPrinterInfo::defaultPrinterName() : name);
}

std::string TPrinter::OutputFile() const {
  if (!FDevice) return FPdfFile;
  return PrintsToFile() ? FromQString(FDevice->outputFileName()) : std::string();
}

// A printer device that is yet to be made will have no output file.
bool TPrinter::PrintsToFile() const {
  if (!FDevice) return !FPdfFile.empty();
  return FDevice->outputFormat() == QPrinter::PdfFormat && !FDevice->outputFileName().isEmpty();
}

void TPrinter::MakeReady() {
  if (PrintsToFile()) return;
  QPrinter& device = MadeDevice();
  // Qt turns an unknown name into PDF output without a word.
  if (!FRequestedName.empty() && QPrinterInfo::printerInfo(ToQString(FRequestedName)).isNull())
    throw EPrinter("プリンタ" + Quoted(ToQString(FRequestedName)) + "が見つかりません。",
                   "there is no printer \"" + FRequestedName + "\"");
  const QString name = device.printerName();
  if (device.outputFormat() == QPrinter::NativeFormat && !name.isEmpty()) {
    if (QPrinterInfo::printerInfo(name).isNull())
      throw EPrinter("プリンタ" + Quoted(name) + "が見つかりません。",
                     "there is no printer \"" + FromQString(name) + "\"");
    return;
  }
  // No printer was current when the printer object was made: take today's default.
  const QString fallback = QPrinterInfo::defaultPrinterName();
  if (fallback.isEmpty()) throw ENoPrinter();
  const QPageLayout layout = device.pageLayout();
  device.setPrinterName(fallback);
  device.setPageOrientation(layout.orientation());
  if (device.outputFormat() != QPrinter::NativeFormat) throw ENoPrinter();
}

void TPrinter::SetOutputFile(const std::string& path) {
  if (FDevice) {
    SetPdfOutput(*FDevice, path);
    return;
  }
  FPdfFile = path;
}

void TPrinter::Submit(const std::string& jobFile) {
  QPrinter& device = MadeDevice();
  const auto options = JobOptions(device);
  std::vector<cups_option_t> list;
  for (const auto& [name, value] : options)
    list.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str())});
  // A name may carry an instance after a slash; the queue is the part before it.
  const std::string queue = FromQString(device.printerName().section('/', 0, 0));
  const TCups& cups = Cups();
  if (cups.PrintFile(queue.c_str(), jobFile.c_str(), FTitle.c_str(), static_cast<int>(list.size()),
                     list.data()) != 0)
    return;
  throw EPrinter("プリンタ" + Quoted(device.printerName()) + "が印刷を受け付けませんでした。(" +
                     std::string(cups.LastErrorString()) + ")",
                 "the printer \"" + FromQString(device.printerName()) + "\" refused the job (" +
                     std::string(cups.LastErrorString()) + ")");
}

ENoPrinter::ENoPrinter() : EPrinter(kNoPrinter, "no printer is installed") {}
