// A platform plugin that Qt finds but cannot load: its metadata names it
// "pennaru-broken", and it needs a symbol no library has, so loading it fails
// with the loader's reason. The start-up failure's tests look for it in
// QT_QPA_PLATFORM_PLUGIN_PATH.
#include <QObject>

// Defined nowhere: the dynamic loader refuses the library for it.
extern "C" int pennaru_symbol_no_library_has;

class BrokenPlatformPlugin : public QObject {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                        "broken_platform_plugin.json")

 public:
  Q_INVOKABLE int missing() const { return pennaru_symbol_no_library_has; }
};

#include "broken_platform_plugin.moc"
