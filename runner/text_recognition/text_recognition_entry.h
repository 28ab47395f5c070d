#pragma once
// The one export of libozmira_text_recognition, the Tesseract reader the text-recognition
// plug-in loads at its first call, so that the program's launch loads no Tesseract.
#include <QString>

// Reads the whole text of the image file at `path` with Tesseract's English data. Safe to call
// from any thread, several at once. False, with the reason in `error`, when the file cannot be
// read as an image or the recogniser cannot start.
using TextRecognitionEntry = bool (*)(const QString &path, QString *text, QString *error);
inline constexpr const char *kTextRecognitionModule = "ozmira_text_recognition";
inline constexpr const char *kTextRecognitionEntrySymbol = "ozmira_text_recognition_read";
