#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The object a QML snippet importing TBase gives for `expression`.
QObject* evaluate(QQmlEngine& engine, const QByteArray& expression)
{
    engine.addImportPath(QStringLiteral(ZV_QML_IMPORT_DIR));
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.2\nimport TBase 1.0\nQtObject { property QtObject value: " + expression + " }",
                      QUrl());
    std::unique_ptr<QObject> holder(component.create());
    if (!holder) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    return holder->property("value").value<QObject*>();
}

TEST(TBasePlugin, EachEngineGetsItsOwnSingletons)
{
    for (const QByteArray& singleton : {QByteArray("TUtils"), QByteArray("TNetworkUtils")}) {
        SCOPED_TRACE(singleton.toStdString());
        QQmlEngine first;
        QQmlEngine second;
        QObject* a = evaluate(first, singleton);
        QObject* b = evaluate(second, singleton);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
        EXPECT_EQ(a, evaluate(first, singleton));
    }
}

} // namespace
