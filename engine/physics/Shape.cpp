/*
 * Does the exact geometry for boxes, spheres and capsules, treating the round ones as a core
 * segment with a radius. Most of it rests on one measure, the signed distance from a shape to a
 * segment, with a normal pointing from the shape towards the segment. Overlap tests compare that
 * distance with the other shape's radius, and sweeps measure it again and again along the motion.
 * Box work happens in the box's own frame, and normals are turned back to world space. Two boxes,
 * and rays, have tests of their own. Ray directions must have unit length; a sweep's motion
 * carries its length.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nl {

namespace {

constexpr float kTiny = 1e-6f;

// The transpose undoes the rotation only because the axes are perpendicular unit vectors; a scale
// must already be in half.
glm::vec3 ToLocal(const Shape& s, const glm::vec3& p) {
    glm::vec3 d = p - s.center;
    return s.axisAligned ? d : glm::transpose(s.axes) * d;
}
glm::vec3 DirToLocal(const Shape& s, const glm::vec3& v) { return s.axisAligned ? v : glm::transpose(s.axes) * v; }
glm::vec3 DirToWorld(const Shape& s, const glm::vec3& v) { return s.axisAligned ? v : s.axes * v; }

// The squared distance from p0 + s * d to the box [-h, h] is convex in s and its slope is
// piecewise linear, with breaks where the segment crosses a face plane. The closest point
// is where the slope turns from negative to non-negative.
float SegmentBoxParam(const glm::vec3& p0, const glm::vec3& d, const glm::vec3& h) {
    // Half the true derivative, which is enough because only its sign and its zero are used.
    // Coordinates inside the box add nothing.
    auto slope = [&](float s) {
        float g = 0;
        for (int i = 0; i < 3; ++i) {
            float x = p0[i] + s * d[i];
            if (x < -h[i])
                g += (x + h[i]) * d[i];
            else if (x > h[i])
                g += (x - h[i]) * d[i];
        }
        return g;
    };
    if (slope(0.0f) >= 0) return 0.0f;
    if (slope(1.0f) <= 0) return 1.0f;
    float breaks[6];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        // A coordinate that does not change crosses no plane, and would divide by zero.
        if (d[i] == 0.0f) continue;
        for (float plane : {-h[i], h[i]}) {
            float s = (plane - p0[i]) / d[i];
            if (s > 0.0f && s < 1.0f) breaks[n++] = s;
        }
    }
    for (int i = 1; i < n; ++i)  // at most six: insertion sort
        for (int j = i; j > 0 && breaks[j - 1] > breaks[j]; --j) std::swap(breaks[j - 1], breaks[j]);
    float lo = 0.0f;
    // The minimum lies in the first interval whose end has a non-negative slope. For a box of half
    // size 1, p0.x = -3 and d.x = 8, with y and z at 0, the breaks are 0.25 and 0.5. The slope is
    // 0 at 0.25, where A = -16 and B = 64 give s = 0.25, the point of entry.
    for (int k = 0; k <= n; ++k) {
        float hi = k < n ? breaks[k] : 1.0f;
        if (slope(hi) >= 0) {
            // Inside [lo, hi] each coordinate is clamped the same way: the slope is A + B s.
            float m = 0.5f * (lo + hi), A = 0, B = 0;
            for (int i = 0; i < 3; ++i) {
                float x = p0[i] + m * d[i];
                if (x < -h[i]) {
                    A += (p0[i] + h[i]) * d[i];
                    B += d[i] * d[i];
                } else if (x > h[i]) {
                    A += (p0[i] - h[i]) * d[i];
                    B += d[i] * d[i];
                }
            }
            // B is zero when no changing coordinate is outside the box; the distance is then
            // constant here and hi serves as well as any other point.
            return B > 0 ? std::clamp(-A / B, lo, hi) : hi;
        }
        lo = hi;
    }
    return 1.0f;
}

SegmentContact SegmentBoxLocal(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& h) {
    glm::vec3 d = p1 - p0;
    float s = SegmentBoxParam(p0, d, h);
    glm::vec3 p = p0 + s * d;
    glm::vec3 diff = p - glm::clamp(p, -h, h);
    float d2 = glm::dot(diff, diff);
    // Below a distance of about 1e-6 the direction of diff is mostly rounding, so such contacts
    // take their normal from a face instead.
    if (d2 > 1e-12f) {
        float dist = std::sqrt(d2);
        return {dist, diff / dist};
    }
    // The segment reaches into the box: the shortest way out through a face.
    glm::vec3 lo = glm::min(p0, p1), hi = glm::max(p0, p1);
    SegmentContact c{std::numeric_limits<float>::max(), {0, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        // How far the whole segment must move to clear the upper or the lower face. With half size
        // 1 and a segment from x = 0.5 to x = 3 at y = z = 0, up is 0.5 and down is 4, and y and z
        // need 1. The result is distance -0.5 with normal +x.
        float up = h[i] - lo[i], down = hi[i] + h[i];
        if (up < c.distance) {
            c.distance = up;
            c.normal = glm::vec3(0.0f);
            c.normal[i] = 1.0f;
        }
        if (down < c.distance) {
            c.distance = down;
            c.normal = glm::vec3(0.0f);
            c.normal[i] = -1.0f;
        }
    }
    c.distance = -c.distance;
    return c;
}

// Parameters of the closest points of p1 + s d1 and p2 + t d2, s and t in [0, 1].
void ClosestSegmentSegment(const glm::vec3& p1, const glm::vec3& d1, const glm::vec3& p2, const glm::vec3& d2, float& s,
                           float& t) {
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2);
    glm::vec3 r = p1 - p2;
    float f = glm::dot(d2, r);
    // A segment whose squared length is at most kTiny is treated as a point, which keeps the
    // divisions below away from zero.
    if (a <= kTiny && e <= kTiny) {
        s = t = 0;
        return;
    }
    if (a <= kTiny) {
        s = 0;
        t = std::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    float c = glm::dot(d1, r);
    if (e <= kTiny) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    float b = glm::dot(d1, d2), denom = a * e - b * b;
    // The denominator vanishes for parallel segments. Any s will do as a start there, so 0 is
    // taken and t follows from it.
    s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
    t = (b * s + f) / e;
    // Clamping t moves the point on the second segment, so s must be worked out again for that
    // end.
    if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

glm::vec3 AnyPerpendicular(const glm::vec3& d1, const glm::vec3& d2) {
    glm::vec3 n = glm::cross(d1, d2);
    // Parallel directions have no usable cross product. The up axis is tried next, then the x axis
    // in case the segment is upright, and plain up is left for two points.
    if (glm::dot(n, n) < 1e-10f) n = glm::cross(glm::dot(d1, d1) > kTiny ? d1 : d2, glm::vec3(0, 1, 0));
    if (glm::dot(n, n) < 1e-10f) n = glm::cross(glm::dot(d1, d1) > kTiny ? d1 : d2, glm::vec3(1, 0, 0));
    if (glm::dot(n, n) < 1e-10f) return {0, 1, 0};
    return glm::normalize(n);
}

// Unit-length ray against a sphere: entry distance, or < 0 for a miss.
float RaySphere(const glm::vec3& o, const glm::vec3& dir, const glm::vec3& c, float r) {
    glm::vec3 oc = o - c;
    float b = glm::dot(oc, dir), cc = glm::dot(oc, oc) - r * r;
    float h = b * b - cc;
    if (h < 0) return -1;
    // The nearer root. It is negative as well when the sphere lies behind the origin or around it,
    // so callers treat those cases as misses.
    return -b - std::sqrt(h);
}

bool BoxesOverlap(const Shape& A, const Shape& B) {
    if (A.axisAligned && B.axisAligned) {
        glm::vec3 d = glm::abs(B.center - A.center), e = A.half + B.half;
        // Faces that just touch count as overlapping here.
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    // Separating axes: three faces of each box and the nine edge cross products.
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(A.axes[i], B.axes[j]);
            // Nearly parallel edges give a cross product close to zero, where rounding alone could
            // seem to separate the boxes. The small addition prevents that.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    glm::vec3 tw = B.center - A.center;
    float t[3] = {glm::dot(tw, A.axes[0]), glm::dot(tw, A.axes[1]), glm::dot(tw, A.axes[2])};
    const glm::vec3 &a = A.half, &b = B.half;
    for (int i = 0; i < 3; ++i) {
        float rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (std::fabs(t[i]) > a[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
        // t is held in A's frame; this projects it onto B's axis j.
        float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) > ra + b[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

Shape Shape::Box(const glm::vec3& center, const glm::vec3& half, const glm::mat3& axes) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.half = half;
    s.axes = axes;
    const float e = 1e-6f;
    // For unit axes, a diagonal within 1e-6 of 1 allows a turn of about 0.0014 radians. Such a
    // turn is dropped and the axes become exact, so code that skips the rotation agrees with code
    // that applies it.
    s.axisAligned = std::fabs(axes[0].x - 1) < e && std::fabs(axes[1].y - 1) < e && std::fabs(axes[2].z - 1) < e;
    if (s.axisAligned) s.axes = glm::mat3(1.0f);
    return s;
}

Shape Shape::Sphere(const glm::vec3& center, float radius) {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    // A core of no length lets the capsule code handle spheres as well.
    s.halfSegment = 0;
    return s;
}

Shape Shape::Capsule(const glm::vec3& center, const glm::vec3& axis, float halfSegment, float radius) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.center = center;
    // An axis too short to normalize falls back to up.
    s.axis = glm::dot(axis, axis) > kTiny ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    s.halfSegment = std::max(0.0f, halfSegment);
    s.radius = radius;
    return s;
}

Aabb Shape::Bounds() const {
    if (kind == ShapeKind::Box) {
        // Each turned axis adds its absolute share. A cube of half size 1 turned 45 degrees about
        // y reaches about 1.414 in x and z and still 1 in y.
        glm::vec3 e = axisAligned ? half
                                  : glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
        return {center - e, center + e};
    }
    glm::vec3 a = segmentA(), b = segmentB(), r(radius);
    return {glm::min(a, b) - r, glm::max(a, b) + r};
}

// Subtracts this shape's own radius but not the other's, which callers compare against. Negative
// means the segment reaches inside.
SegmentContact Shape::DistanceToSegment(const glm::vec3& a, const glm::vec3& b) const {
    if (kind == ShapeKind::Box) {
        SegmentContact c = SegmentBoxLocal(ToLocal(*this, a), ToLocal(*this, b), half);
        c.normal = DirToWorld(*this, c.normal);
        return c;
    }
    glm::vec3 pa = segmentA(), d2 = segmentB() - pa, d1 = b - a;
    float s, t;
    ClosestSegmentSegment(a, d1, pa, d2, s, t);
    glm::vec3 diff = (a + d1 * s) - (pa + d2 * t);
    float dist = glm::length(diff);
    if (dist > kTiny) return {dist - radius, diff / dist};
    // The cores cross or touch, so no direction joins them; a perpendicular to both stands in as
    // the normal.
    return {-radius, AnyPerpendicular(d1, d2)};
}

bool Shape::Overlaps(const Shape& o) const {
    if (kind == ShapeKind::Box && o.kind == ShapeKind::Box) return BoxesOverlap(*this, o);
    // One of the two is round here and lends its core segment, while the other measures the
    // distance. Just touching is no overlap.
    if (o.round()) return DistanceToSegment(o.segmentA(), o.segmentB()).distance < o.radius;
    return o.DistanceToSegment(segmentA(), segmentB()).distance < radius;
}

bool Shape::ContainsPoint(const glm::vec3& p) const { return DistanceToSegment(p, p).distance < 0; }

std::optional<ShapeHit> Shape::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance) const {
    if (kind == ShapeKind::Box) {
        glm::vec3 o = ToLocal(*this, origin), d = DirToLocal(*this, dir);
        float t0 = -std::numeric_limits<float>::max(), t1 = std::numeric_limits<float>::max();
        int axisHit = -1;
        float sign = 1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to these two faces either misses the box or is not limited by them.
            if (std::fabs(d[i]) < 1e-9f) {
                if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
                continue;
            }
            float ta = (-half[i] - o[i]) / d[i], tb = (half[i] - o[i]) / d[i];
            float s = -1;  // entering through the -half face
            if (ta > tb) {
                std::swap(ta, tb);
                s = 1;
            }
            // The latest entry over the three axes is the hit, and its face gives the normal. For
            // half size 1, a ray from x = -3 along +x enters at 2 and leaves at 4, so it hits at
            // distance 2 with normal -x.
            if (ta > t0) {
                t0 = ta;
                axisHit = i;
                sign = s;
            }
            t1 = std::min(t1, tb);
            if (t0 > t1) return std::nullopt;
        }
        // A negative entry means the origin is inside the box or past it; neither is a hit.
        if (axisHit < 0 || t0 < 0 || t0 > maxDistance) return std::nullopt;
        glm::vec3 n(0.0f);
        n[axisHit] = sign;
        return ShapeHit{t0, DirToWorld(*this, n)};
    }
    glm::vec3 pa = segmentA(), pb = segmentB();
    // As with boxes, a ray that starts inside hits nothing.
    if (DistanceToSegment(origin, origin).distance < 0) return std::nullopt;
    float best = std::numeric_limits<float>::max();
    glm::vec3 ba = pb - pa, oa = origin - pa;
    float baba = glm::dot(ba, ba);
    if (baba > kTiny) {
        // The side of the cylinder between the end spheres.
        float bard = glm::dot(ba, dir), baoa = glm::dot(ba, oa), rdoa = glm::dot(dir, oa), oaoa = glm::dot(oa, oa);
        // Multiplied through by the squared core length, which avoids normalizing the axis. A
        // nears zero when the ray runs along the capsule, and then the end spheres alone decide.
        float A = baba - bard * bard, B = baba * rdoa - baoa * bard, C = baba * oaoa - baoa * baoa - radius * radius * baba;
        float h = B * B - A * C;
        if (A > kTiny && h >= 0) {
            float t = (-B - std::sqrt(h)) / A, y = baoa + t * bard;
            // y runs from 0 to baba along the core, so hits on the endless cylinder beyond the two
            // ends are refused.
            if (t >= 0 && y > 0 && y < baba) best = t;
        }
    }
    for (const glm::vec3& c : {pa, pb}) {
        float t = RaySphere(origin, dir, c, radius);
        if (t >= 0 && t < best) best = t;
    }
    if (best > maxDistance) return std::nullopt;
    glm::vec3 p = origin + dir * best;
    // The normal points away from the nearest core point. If that point coincides with the hit,
    // the reversed ray direction is used.
    float u = baba > kTiny ? std::clamp(glm::dot(p - pa, ba) / baba, 0.0f, 1.0f) : 0.0f;
    glm::vec3 n = p - (pa + ba * u);
    float len = glm::length(n);
    return ShapeHit{best, len > kTiny ? n / len : -dir};
}

std::optional<ShapeHit> Shape::Sweep(const glm::vec3& a, const glm::vec3& b, float r, const glm::vec3& motion,
                                     float skin) const {
    float len = glm::length(motion);
    if (len < 1e-7f) return std::nullopt;
    // The gap between two convex shapes, one translating, is a convex function of time, so
    // Newton steps taken from the start never pass the first contact.
    const float band = 1e-4f, parallel = 1e-4f * len;
    float t = 0;
    SegmentContact c;
    for (int iter = 0; iter < 32; ++iter) {
        glm::vec3 off = motion * t;
        c = DistanceToSegment(a + off, b + off);
        float gap = c.distance - r;
        // How much gap closes per unit of t; zero or less means moving along the surface or away
        // from it.
        float approach = -glm::dot(c.normal, motion);
        if (gap <= skin + band) {
            // Already within the skin at the start: sliding along or moving away is allowed, and
            // only motion into the surface is reported, at t = 0.
            if (t == 0 && approach <= parallel) return std::nullopt;
            return ShapeHit{t, c.normal};
        }
        // A convex gap that has stopped shrinking will not shrink later, so nothing can be met.
        if (approach <= parallel) return std::nullopt;
        // Aims for a gap equal to skin. With distance 2.51, r 0.5, skin 0.01 and a motion of 4
        // straight at a wall, the gap is 2.01 and t becomes 2 / 4 = 0.5. There the gap is 0.01 and
        // the hit is returned.
        t += (gap - skin) / approach;
        if (t >= 1) return std::nullopt;
    }
    // Out of iterations while still closing in: the position reached so far is reported, which
    // does not lie past the contact.
    return ShapeHit{t, c.normal};
}

}  // namespace nl
