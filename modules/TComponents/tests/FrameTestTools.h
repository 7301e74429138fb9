// Photo, image and store helpers of the frame's QML tests, registered as the
// singleton "FrameTestTools" of the module "FrameTest" 1.0.
#pragma once

#include "TSMat.h"
#include "TUid.h"
#include "TestPhotos.h"

#include <QDir>
#include <QJSValue>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QtDebug>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

class FrameTestTools : public QObject
{
    Q_OBJECT

public:
    explicit FrameTestTools(QQmlEngine* engine) : m_engine(engine) {}

    // The rows of a statement on the preset store as a new engine over the
    // same offline storage finds them.
    Q_INVOKABLE QVariantList storedRows(const QString& statement, const QVariantList& values) const
    {
        QQmlEngine engine;
        engine.setImportPathList(m_engine->importPathList());
        engine.setOfflineStoragePath(m_engine->offlineStoragePath());
        QQmlComponent component(&engine);
        component.setData("import TPresets 1.0\nTDatabase {}", QUrl());
        QScopedPointer<QObject> store(component.create());
        if (!store) {
            qWarning() << component.errorString();
            return {};
        }
        QVariant rows;
        QMetaObject::invokeMethod(store.data(), "query", Q_RETURN_ARG(QVariant, rows), Q_ARG(QVariant, statement),
                                  Q_ARG(QVariant, values));
        return rows.value<QJSValue>().toVariant().toList();
    }

    // One of the test photos as 8-bit RGB, resized when a size is given.
    Q_INVOKABLE TSMat photo(const QString& name, int width = 0, int height = 0) const
    {
        const cv::Size size = width > 0 && height > 0 ? cv::Size(width, height) : cv::Size();
        return TSMat(zvtest::rgbPhoto(name.toStdString(), size), TUid().uid());
    }

    Q_INVOKABLE QString tempPath(const QString& name) const { return QDir::temp().filePath(name); }

    // Mean of all channels of an image, on the 0..255 scale.
    Q_INVOKABLE double meanLevel(const TSMat& image) const
    {
        cv::Mat eight;
        image.mat().convertTo(eight, CV_8U, image.mat().depth() == CV_16U ? 1.0 / 257.0 : 1.0);
        const cv::Scalar m = cv::mean(eight);
        return (m[0] + m[1] + m[2]) / 3.0;
    }

private:
    QQmlEngine* m_engine;
};
