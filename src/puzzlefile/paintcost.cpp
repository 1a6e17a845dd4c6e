// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintcost.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextItem>

#include <cmath>
#include <limits>

namespace {

// A letter drawn costs as much as some hundred rows of edges.
constexpr qint64 kLetter = 100;

// A paint engine that draws nothing. It adds an estimated cost to `cost` for each drawing call,
// and keeps the painter's transform, pen and brush from `updateState` so each cost reflects where
// and how the shape would be drawn.
class CountingEngine : public QPaintEngine {
public:
    CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
    }

    void drawPath(const QPainterPath& path) override
    {
        // The rows each edge crosses once the path stands where it is drawn;
        // a curve by its control points, which bound it. A stroke adds the
        // rows of both its sides.
        qint64 rows = 0;
        // Edges run from one element's mapped point to the next. A moveTo only sets the start, so
        // separate subpaths add no edge between them.
        QPointF last;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            const QPointF point = transform.map(QPointF(element.x, element.y));
            if (!element.isMoveTo())
                rows += crossed(last.y(), point.y()) + crossed(last.x(), point.x());
            last = point;
        }
        const bool filled = brush.style() != Qt::NoBrush;
        const bool stroked = pen.style() != Qt::NoPen;
        // Fill counts once and stroke twice, so a filled, stroked path costs three times its rows,
        // plus one per element. With neither, only the elements count.
        add(rows * ((filled ? 1 : 0) + (stroked ? 2 : 0)) + path.elementCount());
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        if (count > 0)
            path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // A polyline stays open; any other polygon mode closes its outline, adding the closing
        // edge.
        if (mode != PolylineMode)
            path.closeSubpath();
        drawPath(path);
    }
    void drawTextItem(const QPointF&, const QTextItem& text) override
    {
        // Text costs by character count alone, whatever the font size.
        add(qint64(text.text().size()) * kLetter);
    }
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override
    {
        // An image costs the rows its target covers once mapped by the current transform.
        add(rowsOf(target));
    }
    void drawImage(const QRectF& target, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override
    {
        add(rowsOf(target));
    }

    qint64 cost = 0;

private:
    // One more than the distance, so a zero-length edge still costs 1. A non-finite or enormous
    // distance is counted as 1e12.
    static qint64 crossed(double from, double to)
    {
        const double rows = std::abs(to - from);
        if (!std::isfinite(rows) || rows > 1e12)
            return qint64(1e12);
        return qint64(rows) + 1;
    }
    qint64 rowsOf(const QRectF& target) const
    {
        return crossed(transform.map(target.topLeft()).y(), transform.map(target.bottomLeft()).y());
    }
    // Capped at half of qint64's largest value, so later additions cannot overflow the running
    // total.
    void add(qint64 more) { cost = std::min(cost + more, std::numeric_limits<qint64>::max() / 2); }

    QTransform transform;
    QPen pen;
    QBrush brush;
};

// Reports the given size through its metrics, so the SVG renderer fits the picture to that many
// pixels.
class CountingDevice : public QPaintDevice {
public:
    explicit CountingDevice(QSize size) : size(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    qint64 cost() const { return engine.cost; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDepth:
            return 32;
        case PdmWidthMM:
            // Millimetres from pixels at 96 dpi: 960 pixels is 10 inches, 254 mm.
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size;
    // Mutable because `paintEngine()` is const yet must hand out the engine that counts.
    mutable CountingEngine engine;
};

} // namespace

// Renders the picture once onto a counting device of the given size. Ending the painter before
// reading the cost makes sure every drawing call has reached the engine.
qint64 PaintCost::of(QSvgRenderer& renderer, QSize size)
{
    CountingDevice device(size);
    QPainter painter(&device);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return device.cost();
}
