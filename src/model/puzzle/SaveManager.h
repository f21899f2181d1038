/// The save file of a puzzle: the letters that hints opened in clues not yet solved.
#pragma once

#include "model/catalogue/CatalogRows.h"
#include "platform/File.h"

#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace kormela {

class FileSystem;
class GridData;
class Letter;
class NativeUi;
class Preferences;
class Question;
class ScanwordStorage;

struct SaveEntry {
    int row = 0;
    int col = 0;
    QString letter;
    /// Set on the entries that `load` writes. Nothing reads it.
    bool lock = false;

    /// The entry for a letter that a hint opens.
    static SaveEntry of(const Letter& letter);
    friend bool operator==(const SaveEntry&, const SaveEntry&) = default;
};

/// Solved clues are kept in the catalogue instead. `path` is the puzzle folder, ending with a separator; the save
/// always lies under that name in the documents folder, wherever the puzzle itself is.
class SaveManager {
public:
    SaveManager(FileSystem& files, Preferences& preferences, NativeUi& nativeUi, const ScanwordStorage& storage);
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;
    virtual ~SaveManager() = default;

    /// Brings a fresh grid to the saved state, rewrites the save file and returns the entries now in it.
    /// Raises `Error` for a puzzle that the catalogue does not list, unless it is among the resources, and for a
    /// legacy save that does not fit the grid.
    virtual std::vector<SaveEntry> load(GridData& grid, const File& folder);
    /// False when the file could not be written.
    bool saveData(const QString& path, const std::vector<SaveEntry>& data);
    /// Reveals what is revealed in another grid of the same puzzle.
    void carryOver(const GridData& from, GridData& to);
    /// Lets the next opening start without a save, of either version.
    void remove(const QString& path);

    // The raw texts of the legacy save and of the save file, for reports of failures.
    std::optional<QString> getSaveContentV1(const QString& path) const;
    std::optional<QString> getSaveContentV2(const QString& path) const;

protected:
    virtual void _loadLetter(GridData& grid, const SaveEntry& item);
    /// Skips an id that names no clue.
    void _setQuestionsLockByIds(GridData& grid, const std::vector<int>& ids);
    /// Reveals the letters of a clue that the catalogue lists as solved.
    virtual void revealAnswer(GridData& grid, Question& question);

    ScanwordRow catalogueRow(const File& folder) const;

private:
    void applySaveFile(GridData& grid, const QString& path);
    void applyLegacySave(GridData& grid, const QString& path);
    void applySolvedClues(GridData& grid, const ScanwordRow& row);
    QJsonValue legacyValue(const QString& key);
    void removeLegacySave(const QString& path);
    std::optional<QString> contentOf(const File& file) const;

    FileSystem& files_;
    Preferences& preferences_;
    NativeUi& nativeUi_;
    const ScanwordStorage& storage_;
};

} // namespace kormela
