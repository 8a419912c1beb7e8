#pragma once

#include <string>

#include "Component.h"

// The system's dialog that asks where to save a PDF file.
class TSaveDialog : public TComponent {
 public:
  explicit TSaveDialog(TComponent* AOwner) : TComponent(AOwner) {}

  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title) { FTitle = title; }
  // The proposed name before Execute, the chosen path after it. A proposed name without
  // a folder is put in the folder chosen last (at first the documents folder, or the home folder where there
  // is none).
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& name) { FFileName = name; }

  // The kind of file saved, as its name's suffix without the dot: "pdf" unless set.
  const std::string& Suffix() const { return FSuffix; }
  void SetSuffix(const std::string& suffix) { FSuffix = suffix; }

  // Runs the dialog modally; true when the user chose a file (the suffix added when the
  // name has none). Replacing an existing file is confirmed in the dialog.
  bool Execute();

 private:
  std::string FTitle;
  std::string FSuffix = "pdf";
  std::string FFileName;
  std::string FFolder;
};
