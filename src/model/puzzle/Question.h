/// A clue cell: the text or picture, the answer, and the letter cells that the answer runs through.
#pragma once

#include "model/puzzle/Cell.h"

#include <QString>

#include <vector>

namespace kormela {

struct PuzzleEntry;

enum class Direction { Across, Down };

/// Operations that look for a letter give null when there is none.
class Question : public Cell {
public:
    /// Raises `Error`, naming the field, when the entry lacks one or has one of the wrong type.
    Question(const PuzzleEntry& entry, int id);

    TYPE_CELL getType() const override { return TYPE_CELL::question; }

    /// The text as a clue cell shows it, or the path of the picture.
    QString getQuestionText() const;
    QString getQuestionTextLine() const;
    bool isImage() const;

    const QString& getAnswerText() const { return answerText_; }
    /// The answer with "*" for each letter that is not revealed.
    QString getAnswerTextEncrypted() const;
    Direction getDirection() const { return direction_; }
    // The place of the answer's first letter.
    int getOffsetX() const { return offsetX_; }
    int getOffsetY() const { return offsetY_; }
    int getArrowType() const { return arrowType_; }
    /// Counts the clues of the data file from 1. Progress is stored and synchronised by it.
    int getId() const { return id_; }

    void addLetterCell(Letter& letter) { lettersCells_.push_back(&letter); }
    const std::vector<Letter*>& getLettersCells() const { return lettersCells_; }
    int getCountLetters() const { return static_cast<int>(lettersCells_.size()); }
    /// Counted from 1.
    Letter* getLetterCellByIndex(int index) const;
    /// Counted from 1; -1 for a letter of another answer.
    int getIndexLetterCell(const Letter* letter) const;

    // "Unlock" is a letter that is not revealed, "clear" one with nothing entered.
    Letter* getFirstUnlockLetter() const;
    Letter* getFirstClearLetter() const;
    Letter* getLastUnlockLetter() const;
    Letter* getLastLetter() const { return getLetterCellByIndex(getCountLetters()); }
    Letter* getNextLetter(const Letter& letter) const;
    Letter* getNextClearLetter(const Letter& letter) const;
    Letter* getNextUnlockLetter(const Letter& letter) const;
    Letter* getPrevLetter(const Letter& letter) const;
    Letter* getPrevUnlockLetter(const Letter& letter) const;

    QString getCurrentUserAnswer() const;
    /// "Ё" and "Е" count as one letter.
    bool checkAnswerRight() const;
    /// The number of revealed letters.
    int getCountTrueLetters() const;
    void lockQuestionLetters();

private:
    QString questionText_;
    QString answerText_;
    Direction direction_;
    int offsetX_;
    int offsetY_;
    int arrowType_;
    int id_;
    std::vector<Letter*> lettersCells_;
};

} // namespace kormela
