#pragma once

#include <QMessageBox>
#include <string>

// Writes a message's text a sentence to a line, each line whole where the screen allows:
// Qt would break Japanese anywhere, even inside a word.
void SetMessageLines(QMessageBox& box, const std::string& message);
