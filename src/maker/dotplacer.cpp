// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dotplacer.h"

#include "geometry.h"
#include "quality.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace DotPlacer {

namespace {

namespace bg = Geometry::bg;

constexpr double kSampleStep = 1.0;
// Candidates tried for one stretch before it is given up.
constexpr size_t kCandidatesPerTry = 240;

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// A stretch of the outline between two chosen dots, joined by a straight segment.
struct Stretch {
    double outlineError = 0; // farthest outline point from the segment
    double pathError = 0;    // farthest segment point from the stretch
    int farthest = -1;       // the sample farthest from the segment
    bool refineBlocked = false;
    bool spreadBlocked = false;
};

class Placer {
public:
    explicit Placer(const Request& request) : req(request)
    {
        samples = Quality::resample(request.outline, kSampleStep);
        const QRectF bounds = request.outline.boundingRect();
        const double diagonal = std::hypot(bounds.width(), bounds.height());
        outlineTolerance = Quality::kOutlineTolerance * diagonal;
        pathTolerance = Quality::kPathTolerance * diagonal;
    }

    Result run();

private:
    int count() const { return int(samples.size()); }
    // Samples strictly between a and b, going forward round the outline.
    int between(int a, int b) const
    {
        return ((b - a + count()) % count()) - 1 + (b == a ? count() : 0);
    }
    int at(int a, int offset) const { return (a + offset) % count(); }
    QRectF labelAt(const QPointF& c) const
    {
        return {c.x() - req.labelBox.width() / 2, c.y() - req.labelBox.height() / 2,
                req.labelBox.width(), req.labelBox.height()};
    }
    Stretch measure(int a, int b) const;
    double priority(const Stretch& s) const
    {
        return std::max(s.outlineError / outlineTolerance, s.pathError / pathTolerance);
    }
    bool fits(int candidate, size_t k) const;
    size_t openStretch() const;
    double openError(size_t k) const;
    bool tryInsert(size_t k, const std::vector<int>& candidates);
    std::vector<int> refineCandidates(size_t k) const;
    std::vector<int> spreadCandidates(size_t k, int wanted) const;
    bool start();

    const Request& req;
    std::vector<QPointF> samples;
    double outlineTolerance = 1;
    double pathTolerance = 1;
    std::vector<int> chosen;        // sample indices, in order round the outline
    std::vector<Stretch> stretches; // stretches[k] runs from chosen[k] to the next
};

Stretch Placer::measure(int a, int b) const
{
    Stretch s;
    const QPointF& pa = samples[size_t(a)];
    const QPointF& pb = samples[size_t(b)];
    const Geometry::Segment chord(Geometry::point(pa), Geometry::point(pb));
    Geometry::Line arc;
    arc.push_back(Geometry::point(pa));
    const int inside = between(a, b);
    for (int i = 1; i <= inside; ++i) {
        const int index = at(a, i);
        const QPointF& p = samples[size_t(index)];
        arc.push_back(Geometry::point(p));
        const double d = bg::distance(Geometry::point(p), chord);
        if (d > s.outlineError || s.farthest < 0) {
            s.outlineError = d;
            s.farthest = index;
        }
    }
    arc.push_back(Geometry::point(pb));
    const double length = distance(pa, pb);
    const int steps = std::max(1, int(std::ceil(length / kSampleStep)));
    for (int i = 1; i < steps; ++i) {
        const QPointF p = pa + (pb - pa) * (double(i) / steps);
        s.pathError = std::max(s.pathError, double(bg::distance(Geometry::point(p), arc)));
    }
    return s;
}

bool Placer::fits(int candidate, size_t k) const
{
    const QPointF c = samples[size_t(candidate)];
    const QRectF box = labelAt(c);
    const size_t n = chosen.size();
    const QPointF a = samples[size_t(chosen[k])];
    const QPointF b = samples[size_t(chosen[(k + 1) % n])];
    for (size_t j = 0; j < n; ++j) {
        const QPointF p = samples[size_t(chosen[j])];
        if (distance(c, p) < req.minSpacing || box.intersects(labelAt(p)))
            return false;
        if (j != k && Geometry::crosses(a, c, labelAt(p)))
            return false;
        if (j != (k + 1) % n && Geometry::crosses(c, b, labelAt(p)))
            return false;
        // The other segments of the figure must keep clear of the new label.
        if (j != k && n > 1 && Geometry::crosses(p, samples[size_t(chosen[(j + 1) % n])], box))
            return false;
    }
    return true;
}

std::vector<int> Placer::refineCandidates(size_t k) const
{
    const int a = chosen[k];
    const int b = chosen[(k + 1) % chosen.size()];
    const Geometry::Segment chord(Geometry::point(samples[size_t(a)]),
                                  Geometry::point(samples[size_t(b)]));
    std::vector<std::pair<double, int>> ranked;
    const int inside = between(a, b);
    for (int i = 1; i <= inside; ++i) {
        const int index = at(a, i);
        ranked.emplace_back(-double(bg::distance(Geometry::point(samples[size_t(index)]), chord)),
                            i);
    }
    std::stable_sort(ranked.begin(), ranked.end());
    std::vector<int> candidates;
    // Only points that would take a good part of the stray: one near the
    // segment would only crowd the labels.
    const double worst = ranked.empty() ? 0 : -ranked.front().first;
    for (const auto& [negative, offset] : ranked) {
        if (-negative < worst / 2 || candidates.size() >= kCandidatesPerTry)
            break;
        candidates.push_back(at(a, offset));
    }
    return candidates;
}

std::vector<int> Placer::spreadCandidates(size_t k, int wanted) const
{
    const int a = chosen[k];
    const int b = chosen[(k + 1) % chosen.size()];
    const int inside = between(a, b);
    // Dots still wanted share the outline evenly: the first of the dots this
    // stretch will hold, so that the rest follow at the same step.
    const double step =
        std::max(req.minSpacing + 1, double(count()) * kSampleStep / std::max(wanted, 1));
    const int parts = std::max(2, int(std::lround((inside + 1) / step)));
    const int aim = std::clamp((inside + 1) / parts, 1, inside);
    std::vector<int> candidates;
    // From there outwards, over the whole stretch.
    for (int distance = 0; distance <= inside && candidates.size() < kCandidatesPerTry;
         ++distance) {
        for (int offset : {aim - distance, aim + distance}) {
            if (offset >= 1 && offset <= inside && (distance > 0 || offset == aim - distance) &&
                (candidates.empty() || candidates.back() != at(a, offset)))
                candidates.push_back(at(a, offset));
        }
    }
    return candidates;
}

bool Placer::tryInsert(size_t k, const std::vector<int>& candidates)
{
    for (int candidate : candidates) {
        if (!fits(candidate, k))
            continue;
        const size_t n = chosen.size();
        const int a = chosen[k];
        const int b = chosen[(k + 1) % n];
        // Keep chosen in sample order: the new point goes after position k,
        // unless the stretch wraps past the end of the samples.
        size_t position = k + 1;
        if (candidate < a)
            position = (k + 1) % n == 0 ? 0 : k + 1;
        chosen.insert(chosen.begin() + std::ptrdiff_t(position), candidate);
        stretches.insert(stretches.begin() + std::ptrdiff_t(position), Stretch{});
        // After the insertion the stretch before the new point starts at a and
        // the one after it ends at b; find both by their ends.
        const size_t m = chosen.size();
        for (size_t j = 0; j < m; ++j) {
            const int from = chosen[j];
            const int to = chosen[(j + 1) % m];
            if ((from == a && to == candidate) || (from == candidate && to == b))
                stretches[j] = measure(from, to);
        }
        return true;
    }
    return false;
}

bool Placer::start()
{
    // The two points farthest apart, roughly: the sample farthest from the
    // middle of the outline, and the one farthest from that.
    QPointF middle(0, 0);
    for (const QPointF& p : samples)
        middle += p;
    middle /= double(samples.size());
    auto farthestFrom = [this](const QPointF& from) {
        int best = 0;
        for (int i = 1; i < count(); ++i)
            if (distance(samples[size_t(i)], from) > distance(samples[size_t(best)], from))
                best = i;
        return best;
    };
    const int first = farthestFrom(middle);
    const int second = farthestFrom(samples[size_t(first)]);
    if (first == second)
        return false;
    chosen = {std::min(first, second), std::max(first, second)};
    stretches = {measure(chosen[0], chosen[1]), measure(chosen[1], chosen[0])};
    return true;
}

// The figure is left open where two neighbouring dots are nearest: that step is
// not drawn.
size_t Placer::openStretch() const
{
    size_t open = 0;
    const size_t n = chosen.size();
    for (size_t k = 1; k < n; ++k) {
        if (distance(samples[size_t(chosen[k])], samples[size_t(chosen[(k + 1) % n])]) <
            distance(samples[size_t(chosen[open])], samples[size_t(chosen[(open + 1) % n])]))
            open = k;
    }
    return open;
}

// How far the outline where the figure is open lies from the dots at either
// end of the opening (the path may pass nearer still).
double Placer::openError(size_t k) const
{
    const int a = chosen[k];
    const int b = chosen[(k + 1) % chosen.size()];
    double error = 0;
    const int inside = between(a, b);
    for (int i = 1; i <= inside; ++i) {
        const QPointF& p = samples[size_t(at(a, i))];
        error = std::max(
            error, std::min(distance(p, samples[size_t(a)]), distance(p, samples[size_t(b)])));
    }
    return error;
}

Result Placer::run()
{
    Result result;
    if (count() < 4 || !start())
        return result;
    const int target = req.dots > 0 ? req.dots : req.maxDots;
    const int atLeast = req.dots > 0 ? req.dots : req.minDots;
    while (int(chosen.size()) < target) {
        // Where the path strays most and a dot can still go.
        std::optional<size_t> worst;
        for (size_t k = 0; k < stretches.size(); ++k) {
            if (!stretches[k].refineBlocked && priority(stretches[k]) > 1 &&
                (!worst || priority(stretches[k]) > priority(stretches[*worst])))
                worst = k;
        }
        if (worst) {
            if (!tryInsert(*worst, refineCandidates(*worst)))
                stretches[*worst].refineBlocked = true;
            continue;
        }
        // The opening must not leave out more of the outline than a stray may.
        const size_t open = openStretch();
        if (!stretches[open].spreadBlocked && openError(open) > outlineTolerance) {
            if (!tryInsert(open, spreadCandidates(open, target)))
                stretches[open].spreadBlocked = true;
            continue;
        }
        if (int(chosen.size()) >= atLeast)
            break;
        // Close enough everywhere, but more dots are wanted: the longest stretch.
        std::optional<size_t> longest;
        int longestLength = 0;
        for (size_t k = 0; k < stretches.size(); ++k) {
            const int length = between(chosen[k], chosen[(k + 1) % chosen.size()]);
            if (!stretches[k].spreadBlocked && length > longestLength) {
                longest = k;
                longestLength = length;
            }
        }
        if (!longest)
            break;
        if (!tryInsert(*longest, spreadCandidates(*longest, target)))
            stretches[*longest].spreadBlocked = true;
    }

    const size_t open = openStretch();
    result.similar = openError(open) <= outlineTolerance &&
                     std::all_of(stretches.begin(), stretches.end(),
                                 [this](const Stretch& s) { return priority(s) <= 1; });
    // From the opening round the outline.
    const size_t n = chosen.size();
    for (size_t i = 1; i <= n; ++i)
        result.centres.push_back(samples[size_t(chosen[(open + i) % n])]);
    return result;
}

} // namespace

Result place(const Request& request)
{
    Placer placer(request);
    return placer.run();
}

} // namespace DotPlacer
