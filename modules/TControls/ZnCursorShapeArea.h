#pragma once

#include <QColor>
#include <QQuickItem>

// An invisible item that sets the cursor shown over its area. It takes no
// mouse buttons and no hover, so presses and moves reach the items beneath,
// while its cursor is shown in front of theirs.
class ZnCursorShapeArea : public QQuickItem
{
    Q_OBJECT

public:
    explicit ZnCursorShapeArea(QQuickItem* parent = nullptr);

    // One of "rotate_left", "rotate_right", "rotate_top", "rotate_bottom" or
    // a Qt cursor name ("Qt.ArrowCursor", ...); any other name keeps the cursor.
    Q_INVOKABLE void setCursorShape(const QString& cursorShape);
    // A cross-hair with the brush's hard core (hardness) and size as circles;
    // the diameter is clamped to 0..2048 pixels.
    Q_INVOKABLE void setBrushCursor(float radius, float hardness = 0.f, QColor brushColor = Qt::white);

    // The cursor image setBrushCursor sets, with its hot spot at the centre.
    static QPixmap brushCursorPixmap(float radius, float hardness, const QColor& brushColor);
};
