#pragma once

// The fixture of the import and export tests: a running image server with
// both classes registered, a scratch folder, and requests run to their end.

#include "EffectTestSupport.h"
#include "ImageFileTestSupport.h"
#include "TEFactory.h"
#include "TImageExport.h"
#include "TImageExportWorker.h"
#include "TImageImport.h"
#include "TImageImportWorker.h"
#include "Workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace imageiotest {

// How a request ended (procDone).
struct Done
{
    bool arrived = false;
    bool ok = false;
    QString msg;
};

// Runs procOutput with a fresh tag and waits for its procDone.
inline Done runOutput(TEffect& effect)
{
    static int serial = 0;
    const QString tag = QString("run%1").arg(++serial);
    Done done;
    const QMetaObject::Connection connection =
        QObject::connect(&effect, &TEffect::procDone, [&](const QString& t, bool ok, const QString& msg) {
            if (t == tag)
                done = {true, ok, msg};
        });
    effect.procOutput(tag);
    EXPECT_TRUE(effecttest::waitFor([&] { return done.arrived && !effect.isBusy(); })) << tag.toStdString();
    QObject::disconnect(connection);
    return done;
}

class ImageIOTest : public effecttest::ServerTest
{
protected:
    void SetUp() override
    {
        TEFactory::registerClass("TImageImport", createTImageImport, createTImageImportWorker, {}, false);
        TEFactory::registerClass("TImageExport", createTImageExport, createTImageExportWorker, {}, false);
        Workspace::m_fileInfo = Zanther::FileInfo(); // no file opened yet
        effecttest::ServerTest::SetUp();
    }

    QString qpath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    std::string path(const QString& name) const { return qpath(name).toStdString(); }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(qpath(name)); }

    Done open(const QUrl& source)
    {
        m_import.setsrcUrl(source);
        return runOutput(m_import);
    }

    QTemporaryDir m_dir;
    TImageImport m_import;
};

} // namespace imageiotest
