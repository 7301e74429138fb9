#pragma once

#include "TSMat.h"

#include <QImage>
#include <QMutex>
#include <QQuickPaintedItem>
#include <optional>

class QScreen;

// Shows a CPU image (TSMat) at its pixel size, painted through the display
// colour management. draw() converts a matrix only when its uid differs from
// the last converted one; paint() converts a copy for the display each time,
// so a screen change needs only a repaint.
//
// Conversion to ARGB32 (alpha 255): 8U as is, 16U / 257, 32F * 255 with the
// float clamped to 0..1 first (NaN counts as 0), so no out-of-range float is
// ever turned into an integer. 3 and 4 channels (the 4th ignored); other
// types write no pixel. A new image starts transparent black, never
// uninitialised.
class TSMatView : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit TSMatView(QQuickItem* parent = nullptr);
    ~TSMatView() override;

    void paint(QPainter* painter) override;

    // Writes the matrix into image, re-created when the size differs.
    static void convert(const cv::Mat& mat, QImage& image);

public slots:
    void draw(TSMat arg);
    void initialize();

protected slots:
    void screenChange(QScreen* screen);

private:
    QMutex m_mutex; // guards the image and the last uid between draw and paint
    QImage m_image;
    std::optional<uint> m_lastUid; // none until the first matrix
};
