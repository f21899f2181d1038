/// One element of a puzzle's data file: a letter cell or a clue.
#pragma once

#include <QJsonValue>
#include <QString>

namespace kormela {

/// No coordinate or span is larger, so that a damaged file cannot ask for an enormous grid.
inline constexpr int LARGEST_GRID_SIDE = 256;

/// Columns and rows are counted from 1.
struct PuzzleEntry {
    bool isClue = false;
    /// The clue's text, or the path of its picture.
    QString question;
    int x = 1;
    int y = 1;

    // A letter entry may hold anything here, so these are checked only by the clue cell that is made of them.
    QJsonValue width;
    QJsonValue height;
    QJsonValue answer;
    QJsonValue offsetX;
    QJsonValue offsetY;
    QJsonValue direction;
    QJsonValue arrowType;
    QJsonValue answerUpper;
    QJsonValue answerLower;
};

// The value of a field. Each fails an assertion, with "<name> wrong value", for anything else.
QString textField(const QJsonValue& value, const QString& name);
int wholeField(const QJsonValue& value, const QString& name);
/// A whole number from 1 to `LARGEST_GRID_SIDE`.
int gridField(const QJsonValue& value, const QString& name);

} // namespace kormela
