#pragma once
// A module's QML extension plug-in loaded the way the engine loads it: by an
// import from the build's QML folder.
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zvtest {

// Whether the plug-in file's metadata names Qt's QML extension interface and
// the plug-in class className.
inline ::testing::AssertionResult namesQmlExtension(const QString& file, const QString& className)
{
    const QJsonObject meta = QPluginLoader(file).metaData();
    const QString iid = meta.value("IID").toString();
    const QString name = meta.value("className").toString();
    if (iid == "org.qt-project.Qt.QQmlExtensionInterface" && name == className)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "IID " << iid.toStdString() << ", className " << name.toStdString();
}

class PluginImport
{
public:
    explicit PluginImport(const QString& qmlDir) { m_engine.addImportPath(qmlDir); }

    // The object the QML text declares after its imports; null when that
    // fails, with the reason in error().
    std::unique_ptr<QObject> create(const QByteArray& qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        m_error = component.errorString().toStdString();
        return object;
    }
    const std::string& error() const { return m_error; }

private:
    QQmlEngine m_engine;
    std::string m_error;
};

// A test suite whose tests share one import: s_imported is the object the
// QML text declares, made as the suite starts (null when that fails, with the
// reason in s_plugin->error()).
class SharedImportTest : public ::testing::Test
{
protected:
    static void importOnce(const QString& qmlDir, const QByteArray& qml)
    {
        s_plugin = std::make_unique<PluginImport>(qmlDir);
        s_imported = s_plugin->create(qml);
    }
    static void TearDownTestSuite()
    {
        s_imported.reset();
        s_plugin.reset();
    }

    static inline std::unique_ptr<PluginImport> s_plugin;
    static inline std::unique_ptr<QObject> s_imported;
};

} // namespace zvtest
