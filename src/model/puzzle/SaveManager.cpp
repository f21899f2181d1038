/*
 * Restores a puzzle from two sources: letter entries in a save file and solved clues in the
 * catalogue row. Loading applies either the legacy save or the current file, then the solved
 * clues, and finally collects the opened letters that no solved clue covers and writes them back,
 * so the file shrinks as clues are solved. The virtual steps for one letter and for one solved
 * answer let a subclass restore more than single cells. Apart from the references it is built
 * with, the class holds no state, so each call works on the grid and path it is given.
 */
#include "model/puzzle/SaveManager.h"

#include "base/Constants.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/TableEx.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/puzzle/GridData.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"
#include "platform/FileSystem.h"
#include "platform/NativeUi.h"
#include "platform/Preferences.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace kormela {
namespace {

const Alert BROKEN_SAVE{u"Ошибка"_qs, u"Сожалеем, не удалось восстановить сохранение."_qs, {u"ОК"_qs}};

File saveFile(const QString& path)
{
    return {path + SCANWORD_SAVE_NAME_V2};
}

/// Its name is also its key in the preference store.
File legacyFile(const QString& path)
{
    return {path + SCANWORD_SAVE_NAME};
}

// A missing row or column reads as 0, so a damaged entry points at the first row or column instead
// of failing.
SaveEntry readEntry(const QJsonValue& value)
{
    return {.row = json::toInt(value[u"row"]).value_or(0),
            .col = json::toInt(value[u"col"]).value_or(0),
            .letter = value[u"letter"].toString()};
}

/// Older versions wrote an object, in which one member is no entry.
std::vector<SaveEntry> readEntries(const QJsonValue& table)
{
    std::vector<SaveEntry> entries;
    // Of the two loops at most one has work: Qt turns an object into an empty array and an array
    // into an empty object.
    for (const auto& element : table.toArray())
        entries.push_back(readEntry(element));
    QJsonObject members = table.toObject();
    members.remove(u"answer");
    for (const auto& member : members)
        entries.push_back(readEntry(member));
    return entries;
}

std::vector<SaveEntry> entriesInForce(const GridData& grid)
{
    std::vector<SaveEntry> entries;
    for (const Question* question : grid.getQuestionsList()) {
        if (question->isLock())
            continue;
        // A letter is kept only when none of the clues it belongs to is solved, since a solved
        // clue brings its letters back by itself. A letter listed by two unsolved clues gives two
        // entries, and reading the second just locks the same cell again.
        for (const Letter* letter : question->getLettersCells())
            if (letter->isLock() && std::ranges::none_of(letter->getQuesionsLinks(), &Question::isLock))
                entries.push_back({letter->getY(), letter->getX(), letter->getUserChar(), true});
    }
    return entries;
}

} // namespace

SaveEntry SaveEntry::of(const Letter& letter)
{
    return {.row = letter.getY(), .col = letter.getX(), .letter = letter.getRightChar()};
}

SaveManager::SaveManager(FileSystem& files, Preferences& preferences, NativeUi& nativeUi,
                         const ScanwordStorage& storage)
    : files_(files), preferences_(preferences), nativeUi_(nativeUi), storage_(storage)
{}

std::vector<SaveEntry> SaveManager::load(GridData& grid, const File& folder)
{
    const QString& path = folder.name;
    const bool hasLegacySave = files_.fileIsExists(legacyFile(path));
    // A legacy save wins when both exist; the current file is then not read and is overwritten
    // below.
    if (hasLegacySave)
        applyLegacySave(grid, path);
    else
        applySaveFile(grid, path);
    // Must come before the entries are collected, as the locks it sets on clues decide which
    // letters are left out.
    applySolvedClues(grid, catalogueRow(folder));

    std::vector<SaveEntry> entries = entriesInForce(grid);
    // Until its letters are safe in the new file, the legacy save is their only copy.
    if (saveData(path, entries) && hasLegacySave)
        removeLegacySave(path);
    return entries;
}

bool SaveManager::saveData(const QString& path, const std::vector<SaveEntry>& data)
{
    QJsonArray entries;
    for (const SaveEntry& entry : data) {
        QJsonObject object{{u"row"_qs, entry.row}, {u"col"_qs, entry.col}, {u"letter"_qs, entry.letter}};
        // The key appears only when set: entries collected by the load carry it, those made from a
        // single letter do not.
        if (entry.lock)
            object.insert(u"lock", true);
        entries.append(object);
    }
    return files_.saveToFile(saveFile(path), json::encode(entries));
}

// Goes through the virtual letter step, so a subclass restores its own way here too. Clue locks
// are settled once, after the last letter.
void SaveManager::carryOver(const GridData& from, GridData& to)
{
    for (const Cell* cell : from.getCellsIterator())
        if (const Letter* letter = cell->asLetter(); letter && letter->isLock())
            _loadLetter(to, SaveEntry::of(*letter));
    to.fixLockQuestions();
}

void SaveManager::remove(const QString& path)
{
    files_.removeFile(saveFile(path));
    removeLegacySave(path);
}

std::optional<QString> SaveManager::getSaveContentV1(const QString& path) const
{
    return contentOf(legacyFile(path));
}

std::optional<QString> SaveManager::getSaveContentV2(const QString& path) const
{
    return contentOf(saveFile(path));
}

void SaveManager::_loadLetter(GridData& grid, const SaveEntry& item)
{
    // An entry that points at no letter cell is ignored.
    if (Letter* letter = grid.getLetter(item.col, item.row))
        letter->setLock(true);
}

void SaveManager::_setQuestionsLockByIds(GridData& grid, const std::vector<int>& ids)
{
    const auto& questions = grid.getQuestionsListSortedById();
    for (const int id : ids) {
        if (const auto found = questions.find(id); found != questions.end()) {
            // The virtual call opens the letters; the lock on the clue itself is what later keeps
            // them out of the save file.
            revealAnswer(grid, *found->second);
            found->second->setLock(true);
        }
    }
}

// The grid is unused here but is part of the signature because an override needs it to reach other
// cells.
void SaveManager::revealAnswer(GridData&, Question& question)
{
    question.lockQuestionLetters();
}

ScanwordRow SaveManager::catalogueRow(const File& folder) const
{
    if (auto row = storage_.getScanwordDataByScanwordPath(folder.name))
        return *row;
    // The example puzzle has no row, and is always new.
    if (folder.base == Folder::Resource)
        return {};
    throw Error(u"The catalogue has no puzzle at %1"_qs.arg(folder.name));
}

void SaveManager::applySaveFile(GridData& grid, const QString& path)
{
    const File file = saveFile(path);
    if (!files_.fileIsExists(file))
        return;
    const QJsonValue table = json::decode(files_.readFile(file));
    // An unreadable save is reported and dropped, but the load goes on: solved clues still come
    // from the catalogue, and a fresh file is written at the end.
    if (!TableEx::isTable(table)) {
        nativeUi_.showAlert(BROKEN_SAVE);
        files_.removeFile(file);
        return;
    }
    for (const SaveEntry& entry : readEntries(table))
        _loadLetter(grid, entry);
}

void SaveManager::applyLegacySave(GridData& grid, const QString& path)
{
    const QJsonValue table = legacyValue(legacyFile(path).name);
    if (!TableEx::isTable(table)) {
        nativeUi_.showAlert(BROKEN_SAVE);
        removeLegacySave(path);
        return;
    }
    for (const SaveEntry& entry : readEntries(table)) {
        Cell* cell = grid.getCell(entry.col, entry.row);
        // Raising here leaves the legacy save in place, because it is removed only after the load
        // has written the new file. A cell that exists but holds no letter is passed over.
        if (!cell)
            throw Error(u"The legacy save names no cell at %1, %2"_qs.arg(entry.col).arg(entry.row));
        if (Letter* letter = cell->asLetter())
            letter->lockAs(entry.letter);
    }
}

void SaveManager::applySolvedClues(GridData& grid, const ScanwordRow& row)
{
    // A finished puzzle needs no list of ids: each clue is opened and locked directly, without the
    // virtual step, and the ids in the row are not looked at.
    if (row.percent == PERCENT_SOLVED) {
        for (Question* question : grid.getQuestionsList()) {
            question->lockQuestionLetters();
            question->setLock(true);
        }
        return;
    }
    std::vector<int> ids;
    // The column holds a JSON array as text: "[3, 7]" opens clues 3 and 7. Elements that give no
    // integer are dropped.
    for (const auto& value : json::decode(row.words_ids.value_or(QString()).toUtf8()).toArray())
        if (const auto id = json::toInt(value))
            ids.push_back(*id);
    _setQuestionsLockByIds(grid, ids);
}

QJsonValue SaveManager::legacyValue(const QString& key)
{
    if (!preferences_.keys().contains(key))
        preferences_.addKey(key);
    return preferences_.value(key);
}

void SaveManager::removeLegacySave(const QString& path)
{
    const File file = legacyFile(path);
    // The stored value is cleared only once the file is gone. The file's existence is what makes a
    // load turn to the legacy save, so clearing the value first could leave a file with nothing
    // behind it.
    if (files_.removeFile(file))
        preferences_.save(file.name, QJsonValue::Undefined);
}

std::optional<QString> SaveManager::contentOf(const File& file) const
{
    if (!files_.fileIsExists(file))
        return std::nullopt;
    return QString::fromUtf8(files_.readFile(file));
}

} // namespace kormela
