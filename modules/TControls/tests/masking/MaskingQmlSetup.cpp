// Set-up of the masking tests: the recording effect, a layer node, input
// images and a reader of the cursor an item shows, under "MaskingTest" 1.0.
#include "RecordingEffect.h"
#include "TSMat.h"
#include "TTreeNodeLayer.h"
#include "TUid.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QtQml>

namespace {

// A layer node as the effects' trees hold them: named, so its keys notify.
class TestLayer : public TTreeNodeLayer
{
    Q_OBJECT

public:
    explicit TestLayer(TTreeNode* parent = nullptr)
        : TTreeNodeLayer(QStringLiteral("TestLayer"), 1, parent)
    {
    }
};

class MaskingTestTools : public QObject
{
    Q_OBJECT

public:
    // The cursor's name as the cursor area takes it ("Qt.OpenHandCursor",
    // "rotate_top", ...), "brush" for a drawn cursor, "" for another one.
    Q_INVOKABLE QString cursorName(QQuickItem* item) const
    {
        if (!item)
            return {};
        const QCursor cursor = item->cursor();
        static const QHash<Qt::CursorShape, QString> shapes{
            {Qt::ArrowCursor, "Qt.ArrowCursor"},         {Qt::SizeBDiagCursor, "Qt.SizeBDiagCursor"},
            {Qt::SizeFDiagCursor, "Qt.SizeFDiagCursor"}, {Qt::OpenHandCursor, "Qt.OpenHandCursor"},
            {Qt::SizeVerCursor, "Qt.SizeVerCursor"},     {Qt::SizeHorCursor, "Qt.SizeHorCursor"},
            {Qt::CrossCursor, "Qt.CrossCursor"},
        };
        if (cursor.shape() != Qt::BitmapCursor)
            return shapes.value(cursor.shape());
        const QImage shown = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        for (const char* name : {"rotate_left", "rotate_right", "rotate_top", "rotate_bottom"}) {
            const QImage picture = QImage(QStringLiteral(":/TControls/icons/%1.png").arg(name))
                                       .convertToFormat(QImage::Format_ARGB32);
            if (picture == shown)
                return QString::fromLatin1(name);
        }
        return QStringLiteral("brush");
    }

    // A grey image of that size, as an effect's input.
    Q_INVOKABLE TSMat image(int width, int height) const
    {
        return TSMat(cv::Mat(height, width, CV_8UC3, cv::Scalar(128, 128, 128)), TUid().uid());
    }

    // Side of a drawn cursor's picture.
    Q_INVOKABLE int cursorSide(QQuickItem* item) const { return item ? item->cursor().pixmap().width() : 0; }
};

void setUpMaskingTests()
{
    qmlRegisterType<RecordingEffect>("MaskingTest", 1, 0, "RecordingEffect");
    qmlRegisterType<TestLayer>("MaskingTest", 1, 0, "TestLayer");
    qmlRegisterSingletonType<MaskingTestTools>("MaskingTest", 1, 0, "MaskingTestTools",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new MaskingTestTools; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpMaskingTests)

#include "MaskingQmlSetup.moc"
