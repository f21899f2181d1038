#include "app/selfcheck/IndexCreator.h"

#include <QDebug>

#include <exception>

namespace kormela::selfcheck::IndexCreator {
namespace {

std::vector<Check> checksOf(CheckModule& module)
{
    try {
        std::vector<Check> checks = module.checks();
        std::erase_if(checks, [](const Check& check) { return !check.name.startsWith(u"test"); });
        return checks;
    } catch (const std::exception& exception) {
        qWarning() << "ERROR: TEST. Create index test." << exception.what();
        return {};
    }
}

} // namespace

CheckIndex create(const QStringList& dirTests, const std::vector<RegisteredModule>& modules)
{
    CheckIndex index;
    for (const QString& folder : dirTests) {
        qInfo().noquote() << folder;
        for (const auto& [path, module] : modules)
            if (path.startsWith(folder) && path.section(u'/', -1).startsWith(u"Test"))
                index.push_back({module, QString(path).remove(u'/'), checksOf(*module)});
    }
    return index;
}

} // namespace kormela::selfcheck::IndexCreator
