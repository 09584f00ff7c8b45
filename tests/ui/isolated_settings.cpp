// Every window test keeps its settings in a folder of its own that lives as
// long as the test, so that no test reads or writes the user's settings, nor
// another test's, nor what an earlier run left.

#include <QTemporaryDir>

namespace {

struct IsolatedSettings {
    IsolatedSettings() { qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit()); }
    QTemporaryDir folder;
};

const IsolatedSettings isolatedSettings;

} // namespace
