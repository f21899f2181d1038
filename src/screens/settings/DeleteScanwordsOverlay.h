/// Frees storage: deletes the folders of the issues that the player has opened, except the newest few.
#pragma once

#include "base/Handle.h"
#include "engine/scenes/Scene.h"
#include "kit/routes/SettingsRoutes.h"

namespace kormela {
class Catalog;
class FileSystem;
class NativeUi;
namespace ui {
class TextBox;
}
} // namespace kormela

namespace kormela::settings {

class DeleteScanwordsOverlay final : public ui::Scene<DeleteScanwordsParams> {
public:
    DeleteScanwordsOverlay(Catalog& catalog, FileSystem& files, NativeUi& nativeUi)
        : catalog_(catalog), files_(files), nativeUi_(nativeUi)
    {}

private:
    void create(const DeleteScanwordsParams& params) override;
    void hide(ui::Phase phase) override;

    void addDialog();
    void onOk();
    void deleteAllBut(qint64 newestCount);

    Catalog& catalog_;
    FileSystem& files_;
    NativeUi& nativeUi_;
    ui::TextBox* field_ = nullptr;
    Handle listenerTimer_;
};

} // namespace kormela::settings
