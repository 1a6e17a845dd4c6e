#pragma once

#include <QSvgRenderer>

class QPainter;
class QRectF;

// A vector picture from the program's resources, drawn at whatever size and
// device pixel ratio it is painted at, so it is crisp on every screen. A
// picture that cannot be loaded draws nothing.
class SvgPicture {
public:
    SvgPicture() = default;
    explicit SvgPicture(const QString& resource);

    void load(const QString& resource);
    bool isValid() const { return renderer.isValid(); }
    void paint(QPainter& painter, const QRectF& target);

private:
    QSvgRenderer renderer;
};
