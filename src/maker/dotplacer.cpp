// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dotplacer.h"

#include "geometry.h"
#include "quality.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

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

// A second way to choose the dots, for figures whose greedy refinement gets
// stuck: a walk round the outline from a starting dot, each next dot as far
// along as the segment to it still follows the outline within the tolerances,
// at the farthest such point where its label keeps every rule for targets with
// the dots before it. Along a part thinner than the labels' spacing the walk
// goes down one side to the tip and up the other, and any further dots wanted
// fall staggered along the two sides, where they fit. Walks from several
// starting dots are made and the best is kept.
class Walker {
public:
    explicit Walker(const Request& request) : req(request)
    {
        samples = Quality::resample(request.outline, kSampleStep);
        const QRectF bounds = request.outline.boundingRect();
        const double diagonal = std::hypot(bounds.width(), bounds.height());
        // A little inside the tolerances: the labels' places are rounded to
        // whole twips, and each is placed by its own size.
        outlineTolerance = 0.9 * Quality::kOutlineTolerance * diagonal;
        pathTolerance = 0.9 * Quality::kPathTolerance * diagonal;
    }

    Result run() const;

private:
    struct Walk {
        std::vector<int> chosen; // sample indices in joining order, from the start
        int strays = 0;          // stretches past the tolerances
        double worst = 0;        // the worst stretch, in tolerances
        bool similar() const { return strays == 0 && worst <= 1; }
    };

    int count() const { return int(samples.size()); }
    const QPointF& sample(int i) const
    {
        return samples[size_t(((i % count()) + count()) % count())];
    }
    QRectF labelAt(const QPointF& c) const
    {
        return {c.x() - req.labelBox.width() / 2, c.y() - req.labelBox.height() / 2,
                req.labelBox.width(), req.labelBox.height()};
    }
    double outlineError(int a, int length) const;
    double pathError(int a, int length) const;
    double openError(int a, int length) const;
    double stretchScore(int a, int length) const;
    bool fitsAfter(const Walk& walk, int candidate) const;
    bool fitsBetween(const Walk& walk, size_t k, int candidate) const;
    int reachFrom(int a, int left, double slack) const;
    Walk walkFrom(int start, double slack) const;
    void spread(Walk& walk, int wanted) const;
    Walk measured(Walk walk) const;

    const Request& req;
    std::vector<QPointF> samples;
    double outlineTolerance = 1;
    double pathTolerance = 1;
};

double Walker::outlineError(int a, int length) const
{
    const Geometry::Segment chord(Geometry::point(sample(a)), Geometry::point(sample(a + length)));
    double error = 0;
    for (int i = 1; i < length; ++i)
        error = std::max(error, double(bg::distance(Geometry::point(sample(a + i)), chord)));
    return error;
}

double Walker::pathError(int a, int length) const
{
    Geometry::Line arc;
    for (int i = 0; i <= length; ++i)
        arc.push_back(Geometry::point(sample(a + i)));
    const QPointF pa = sample(a);
    const QPointF pb = sample(a + length);
    const int steps = std::max(1, int(std::ceil(distance(pa, pb) / kSampleStep)));
    double error = 0;
    for (int i = 1; i < steps; ++i)
        error = std::max(error, double(bg::distance(
                                    Geometry::point(pa + (pb - pa) * (double(i) / steps)), arc)));
    return error;
}

// How far the outline left out where the figure is open lies from the dots at
// either end of the opening.
double Walker::openError(int a, int length) const
{
    double error = 0;
    for (int i = 1; i < length; ++i)
        error = std::max(error, std::min(distance(sample(a + i), sample(a)),
                                         distance(sample(a + i), sample(a + length))));
    return error;
}

// A stretch's stray, in tolerances: at most 1 where it follows the outline.
double Walker::stretchScore(int a, int length) const
{
    const double outline = outlineError(a, length);
    // The path strays no farther than the outline does (each point of the
    // segment has a point of the stretch square to it), so it is measured
    // only where it might matter.
    const double path = outline > pathTolerance ? pathError(a, length) : outline;
    return std::max(outline / outlineTolerance, path / pathTolerance);
}

// Whether a dot at candidate may follow the walk's last dot.
bool Walker::fitsAfter(const Walk& walk, int candidate) const
{
    const QPointF c = sample(candidate);
    const QRectF box = labelAt(c);
    const QPointF last = sample(walk.chosen.back());
    const size_t n = walk.chosen.size();
    for (size_t j = 0; j < n; ++j) {
        const QPointF p = sample(walk.chosen[j]);
        if (distance(c, p) < req.minSpacing || box.intersects(labelAt(p)))
            return false;
        if (j + 1 < n && Geometry::crosses(c, last, labelAt(p)))
            return false;
        if (j + 1 < n && Geometry::crosses(p, sample(walk.chosen[j + 1]), box))
            return false;
    }
    return true;
}

// Whether a dot at candidate may go between dots k and k + 1 of the walk.
bool Walker::fitsBetween(const Walk& walk, size_t k, int candidate) const
{
    const QPointF c = sample(candidate);
    const QRectF box = labelAt(c);
    const QPointF a = sample(walk.chosen[k]);
    const QPointF b = sample(walk.chosen[k + 1]);
    const size_t n = walk.chosen.size();
    for (size_t j = 0; j < n; ++j) {
        const QPointF p = sample(walk.chosen[j]);
        if (distance(c, p) < req.minSpacing || box.intersects(labelAt(p)))
            return false;
        if (j != k && Geometry::crosses(a, c, labelAt(p)))
            return false;
        if (j != k + 1 && Geometry::crosses(c, b, labelAt(p)))
            return false;
        if (j != k && j + 1 < n && Geometry::crosses(p, sample(walk.chosen[j + 1]), box))
            return false;
    }
    return true;
}

int Walker::reachFrom(int a, int left, double slack) const
{
    // The farthest point the segment may reach and still follow the outline:
    // looked for a few samples at a time, then sample by sample.
    constexpr int kStride = 4;
    int reach = 0;
    for (int length = 1; length < left; length += kStride) {
        const double error = outlineError(a, length);
        if (error <= outlineTolerance * slack)
            reach = length;
        else if (error > 3 * outlineTolerance * slack)
            break;
    }
    for (int length = std::min(reach + kStride - 1, left - 1); length > reach; --length) {
        if (outlineError(a, length) <= outlineTolerance * slack) {
            reach = length;
            break;
        }
    }
    if (reach > 1 && stretchScore(a, reach) > slack) {
        int low = 1;
        while (reach - low > 1) {
            const int middle = (low + reach) / 2;
            (stretchScore(a, middle) <= slack ? low : reach) = middle;
        }
        reach = low;
    }
    return reach;
}

Walker::Walk Walker::walkFrom(int start, double slack) const
{
    // Where a dot cannot go on, the walk goes back a few dots and tries
    // their other places, this many times at most.
    constexpr int kBacktracks = 24;
    constexpr size_t kDepth = 3;
    constexpr size_t kAlternatives = 3;
    struct Frame {
        int travelled = 0;             // samples from the start to this dot
        std::vector<int> alternatives; // other steps to it from the dot before, best last
    };
    std::vector<Frame> frames{Frame{}};
    Walk walk;
    walk.chosen = {start};
    int backtracks = 0;
    while (int(walk.chosen.size()) < req.maxDots) {
        const int travelled = frames.back().travelled;
        const int a = start + travelled;
        const int left = count() - travelled; // samples from the last dot back to the start
        if (walk.chosen.size() > 1 && openError(a, left) <= outlineTolerance * slack)
            break;
        // Within reach, the points where the label fits, farthest from the last
        // dot first: the far end of a straight stretch, the tip of a thin part.
        const int reach = reachFrom(a, left, slack);
        std::vector<std::pair<double, int>> byDistance;
        for (int length = reach; length >= 1; --length)
            byDistance.emplace_back(-distance(sample(a + length), sample(a)), length);
        std::stable_sort(byDistance.begin(), byDistance.end());
        std::vector<int> steps;
        for (const auto& [negative, length] : byDistance) {
            if (steps.size() > kAlternatives)
                break;
            if (std::all_of(steps.begin(), steps.end(),
                            [&](int kept) {
                                return std::abs(kept - length) >=
                                       req.minSpacing / (2 * kSampleStep);
                            }) &&
                fitsAfter(walk, a + length))
                steps.push_back(length);
        }
        if (steps.empty() && backtracks < kBacktracks) {
            // The nearest of the last few dots that has another place to try.
            std::optional<size_t> back;
            for (size_t k = frames.size() - 1; k >= 1 && frames.size() - k <= kDepth; --k) {
                if (!frames[k].alternatives.empty()) {
                    back = k;
                    break;
                }
            }
            if (back) {
                frames.resize(*back + 1);
                walk.chosen.resize(*back + 1);
                Frame& frame = frames.back();
                frame.travelled = frames[*back - 1].travelled + frame.alternatives.back();
                frame.alternatives.pop_back();
                walk.chosen.back() = (start + frame.travelled) % count();
                ++backtracks;
                continue;
            }
        }
        if (steps.empty()) {
            // Nowhere within reach: the nearest place beyond it, straying.
            for (int length = reach + 1; length < left && steps.empty(); ++length)
                if (fitsAfter(walk, a + length))
                    steps.push_back(length);
            if (steps.empty())
                break;
        }
        Frame next;
        next.travelled = travelled + steps.front();
        next.alternatives.assign(steps.rbegin(), steps.rend() - 1);
        frames.push_back(std::move(next));
        walk.chosen.push_back((start + frames.back().travelled) % count());
    }
    return walk;
}

// Dots still wanted go into the middle of the longest stretches, where they fit.
void Walker::spread(Walk& walk, int wanted) const
{
    std::vector<bool> blocked(walk.chosen.size(), false);
    while (int(walk.chosen.size()) < wanted) {
        std::optional<size_t> longest;
        int longestLength = 0;
        for (size_t k = 0; k + 1 < walk.chosen.size(); ++k) {
            const int length = (walk.chosen[k + 1] - walk.chosen[k] + count()) % count();
            if (!blocked[k] && length > longestLength) {
                longest = k;
                longestLength = length;
            }
        }
        if (!longest)
            return;
        const size_t k = *longest;
        const int a = walk.chosen[k];
        std::optional<int> found;
        for (int away = 0; away < longestLength / 2 && !found; ++away) {
            for (int offset : {longestLength / 2 - away, longestLength / 2 + away}) {
                if (offset > 0 && offset < longestLength && fitsBetween(walk, k, a + offset)) {
                    found = (a + offset) % count();
                    break;
                }
            }
        }
        if (!found) {
            blocked[k] = true;
            continue;
        }
        walk.chosen.insert(walk.chosen.begin() + std::ptrdiff_t(k) + 1, *found);
        blocked.insert(blocked.begin() + std::ptrdiff_t(k) + 1, false);
        blocked[k] = false;
    }
}

// The walk's strays measured again, stretch by stretch and at the opening.
Walker::Walk Walker::measured(Walk walk) const
{
    walk.strays = 0;
    walk.worst = 0;
    const size_t n = walk.chosen.size();
    for (size_t k = 0; k + 1 < n; ++k) {
        const int length = (walk.chosen[k + 1] - walk.chosen[k] + count()) % count();
        const double score = stretchScore(walk.chosen[k], length);
        walk.worst = std::max(walk.worst, score);
        walk.strays += score > 1 ? 1 : 0;
    }
    if (n >= 2) {
        const int length = (walk.chosen.front() - walk.chosen.back() + count()) % count();
        const double open = openError(walk.chosen.back(), length) / outlineTolerance;
        walk.worst = std::max(walk.worst, open);
        walk.strays += open > 1 ? 1 : 0;
    }
    return walk;
}

Result Walker::run() const
{
    Result result;
    if (count() < 4)
        return result;
    const int wanted = req.dots > 0 ? req.dots : req.minDots;
    const int most = req.dots > 0 ? req.dots : req.maxDots;
    // Starting dots spread round the outline, and the point farthest from its middle.
    constexpr int kStarts = 12;
    std::vector<int> starts;
    QPointF middle(0, 0);
    for (const QPointF& p : samples)
        middle += p;
    middle /= double(samples.size());
    int farthest = 0;
    for (int i = 1; i < count(); ++i)
        if (distance(sample(i), middle) > distance(sample(farthest), middle))
            farthest = i;
    for (int s = 0; s < kStarts; ++s)
        starts.push_back((farthest + s * count() / kStarts) % count());

    std::optional<Walk> best;
    auto better = [&](const Walk& a, const Walk& b) {
        const bool aEnough = int(a.chosen.size()) >= wanted;
        const bool bEnough = int(b.chosen.size()) >= wanted;
        if (aEnough != bEnough)
            return aEnough;
        if (a.similar() != b.similar())
            return a.similar();
        if (a.similar() && a.chosen.size() != b.chosen.size())
            return a.chosen.size() < b.chosen.size();
        return a.worst < b.worst;
    };
    for (int start : starts) {
        // Looser where the walk would need more dots than there may be.
        Walk walk;
        for (double slack : {1.0, 1.25, 1.6, 2.0, 3.0, 5.0, 8.0}) {
            walk = walkFrom(start, slack);
            if (int(walk.chosen.size()) < req.maxDots && int(walk.chosen.size()) <= most)
                break;
        }
        spread(walk, wanted);
        if (int(walk.chosen.size()) > most)
            continue;
        walk = measured(std::move(walk));
        if (!best || better(walk, *best))
            best = std::move(walk);
    }
    if (!best)
        return result;
    result.similar = best->similar();
    for (int index : best->chosen)
        result.centres.push_back(sample(index));
    return result;
}

} // namespace

Result place(const Request& request)
{
    Result greedy = Placer(request).run();
    const Result walked = Walker(request).run();
    const int wanted = request.dots > 0 ? request.dots : request.minDots;
    auto enough = [&](const Result& r) { return int(r.centres.size()) >= wanted; };
    if (enough(walked) != enough(greedy))
        return enough(walked) ? walked : greedy;
    if (walked.similar != greedy.similar)
        return walked.similar ? walked : greedy;
    if (greedy.similar)
        return greedy;
    // Neither follows the figure closely: the one that strays less.
    const QRectF bounds = request.outline.boundingRect();
    const double diagonal = std::hypot(bounds.width(), bounds.height());
    auto stray = [&](const Result& r) {
        std::vector<QRectF> boxes;
        for (const QPointF& c : r.centres)
            boxes.emplace_back(c.x() - request.labelBox.width() / 2,
                               c.y() - request.labelBox.height() / 2, request.labelBox.width(),
                               request.labelBox.height());
        const Quality::Figures q = Quality::measure(request.outline, r.centres, boxes);
        return std::max(q.pathToOutline / (Quality::kPathTolerance * diagonal),
                        q.outlineToPath / (Quality::kOutlineTolerance * diagonal));
    };
    return stray(walked) < stray(greedy) ? walked : greedy;
}

} // namespace DotPlacer
