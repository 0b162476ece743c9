"""Exact section properties of outlines made of straight lines and circular arcs.

A section is a list of closed contours: the outer ones run counter-clockwise,
holes run clockwise.  Every property comes from Green's theorem along the
boundary, integrated in closed form on both kinds of segment, so rounded
corners, fillets and tube walls are taken exactly rather than by polygon
approximation.

The half-section static moment about an axis uses the same boundary
integrals in coordinates measured from that axis: the integrand of the first
moment vanishes on the axis itself, so the cut along the axis contributes
nothing and only the boundary pieces on one side of the axis are summed.
"""

import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Line:
    x0: float
    y0: float
    x1: float
    y1: float


@dataclass(frozen=True)
class Arc:
    """Arc of the circle (cx, cy, r) from angle a0 to a1 (a1 > a0: counter-clockwise)."""

    cx: float
    cy: float
    r: float
    a0: float
    a1: float


def _sin_power_integral(m, a, b):
    """Integral of sin(t)**m over [a, b] by the usual reduction formula."""
    if m == 0:
        return b - a
    if m == 1:
        return math.cos(a) - math.cos(b)
    head = (-(math.sin(b) ** (m - 1)) * math.cos(b) + (math.sin(a) ** (m - 1)) * math.cos(a)) / m
    return head + (m - 1) / m * _sin_power_integral(m - 2, a, b)


def _cos_power_integral(m, a, b):
    """Integral of cos(t)**m over [a, b] by the usual reduction formula."""
    if m == 0:
        return b - a
    if m == 1:
        return math.sin(b) - math.sin(a)
    head = ((math.cos(b) ** (m - 1)) * math.sin(b) - (math.cos(a) ** (m - 1)) * math.sin(a)) / m
    return head + (m - 1) / m * _cos_power_integral(m - 2, a, b)


def _mean_power(u0, u1, n):
    """Mean of u**n while u runs linearly from u0 to u1."""
    return sum(u0**k * u1 ** (n - k) for k in range(n + 1)) / (n + 1)


def _y_power_dx(seg, n):
    """Integral of y**n dx along the segment, exact."""
    if isinstance(seg, Line):
        return (seg.x1 - seg.x0) * _mean_power(seg.y0, seg.y1, n)
    # x = cx + r cos t, y = cy + r sin t, dx = -r sin t dt.
    total = 0.0
    for k in range(n + 1):
        coeff = math.comb(n, k) * seg.cy ** (n - k) * seg.r**k
        total += coeff * _sin_power_integral(k + 1, seg.a0, seg.a1)
    return -seg.r * total


def _x_power_dy(seg, n):
    """Integral of x**n dy along the segment, exact."""
    if isinstance(seg, Line):
        return (seg.y1 - seg.y0) * _mean_power(seg.x0, seg.x1, n)
    total = 0.0
    for k in range(n + 1):
        coeff = math.comb(n, k) * seg.cx ** (n - k) * seg.r**k
        total += coeff * _cos_power_integral(k + 1, seg.a0, seg.a1)
    return seg.r * total


def shifted(seg, dx, dy):
    if isinstance(seg, Line):
        return Line(seg.x0 + dx, seg.y0 + dy, seg.x1 + dx, seg.y1 + dy)
    return Arc(seg.cx + dx, seg.cy + dy, seg.r, seg.a0, seg.a1)


def turned(seg):
    """The segment turned by +90 degrees: (x, y) -> (-y, x); orientation is kept."""
    if isinstance(seg, Line):
        return Line(-seg.y0, seg.x0, -seg.y1, seg.x1)
    return Arc(-seg.cy, seg.cx, seg.r, seg.a0 + math.pi / 2, seg.a1 + math.pi / 2)


def _pieces_above_axis(seg):
    """The parts of the segment where y >= 0 (the axis is y = 0)."""
    if isinstance(seg, Line):
        if seg.y0 >= 0 and seg.y1 >= 0:
            return [seg]
        if seg.y0 < 0 and seg.y1 < 0:
            return []
        t = seg.y0 / (seg.y0 - seg.y1)
        xc = seg.x0 + t * (seg.x1 - seg.x0)
        if seg.y0 >= 0:
            return [Line(seg.x0, seg.y0, xc, 0.0)]
        return [Line(xc, 0.0, seg.x1, seg.y1)]
    # Split the arc at the angles where the circle crosses y = 0.
    cuts = [seg.a0, seg.a1]
    ratio = -seg.cy / seg.r
    if -1.0 < ratio < 1.0:
        base = math.asin(ratio)
        lo, hi = min(seg.a0, seg.a1), max(seg.a0, seg.a1)
        for root in (base, math.pi - base):
            k = math.floor((lo - root) / (2 * math.pi))
            angle = root + k * 2 * math.pi
            while angle <= hi:
                if lo < angle < hi:
                    cuts.append(angle)
                angle += 2 * math.pi
    cuts = sorted(set(cuts))
    if seg.a1 < seg.a0:
        cuts.reverse()
    pieces = []
    for a, b in zip(cuts, cuts[1:]):
        mid = 0.5 * (a + b)
        if seg.cy + seg.r * math.sin(mid) >= 0:
            pieces.append(Arc(seg.cx, seg.cy, seg.r, a, b))
    return pieces


@dataclass
class Properties:
    area: float
    cx: float
    cy: float
    ix: float  # about the horizontal axis through the centroid
    iy: float  # about the vertical axis through the centroid
    sx: float  # first moment of the part above the horizontal centroidal axis
    sy: float  # first moment of the part right of the vertical centroidal axis
    xmin: float
    xmax: float
    ymin: float
    ymax: float


def _extent(segments):
    xs, ys = [], []
    for seg in segments:
        if isinstance(seg, Line):
            xs += [seg.x0, seg.x1]
            ys += [seg.y0, seg.y1]
        else:
            angles = [seg.a0, seg.a1]
            lo, hi = min(seg.a0, seg.a1), max(seg.a0, seg.a1)
            k = math.ceil(lo / (math.pi / 2))
            while k * math.pi / 2 <= hi:
                angles.append(k * math.pi / 2)
                k += 1
            for a in angles:
                xs.append(seg.cx + seg.r * math.cos(a))
                ys.append(seg.cy + seg.r * math.sin(a))
    return min(xs), max(xs), min(ys), max(ys)


def static_moment_above(segments):
    """First moment about y = 0 of the part of the section with y >= 0."""
    total = 0.0
    for seg in segments:
        for piece in _pieces_above_axis(seg):
            total -= 0.5 * _y_power_dx(piece, 2)
    return total


def properties(contours):
    segments = [seg for contour in contours for seg in contour]
    area = sum(_x_power_dy(s, 1) for s in segments)
    qx = -sum(_y_power_dx(s, 2) for s in segments) / 2  # integral of y dA
    qy = sum(_x_power_dy(s, 2) for s in segments) / 2  # integral of x dA
    cx, cy = qy / area, qx / area
    local = [shifted(s, -cx, -cy) for s in segments]
    ix = -sum(_y_power_dx(s, 3) for s in local) / 3
    iy = sum(_x_power_dy(s, 3) for s in local) / 3
    sx = static_moment_above(local)
    # Turning by +90 degrees brings x = 0 to y = 0 with the right side (x >= 0) up;
    # both sides of a centroidal axis have first moments of equal size.
    sy = static_moment_above([turned(s) for s in local])
    xmin, xmax, ymin, ymax = _extent(segments)
    return Properties(area, cx, cy, ix, iy, sx, sy, xmin, xmax, ymin, ymax)


def rounded_polygon(vertices):
    """A closed contour through (x, y, radius) vertices; a corner with radius > 0
    is replaced by the tangent arc of that radius (convex or concave alike)."""
    n = len(vertices)
    corners = []  # per vertex: (entry point, exit point, arc or None)
    for i in range(n):
        px, py, radius = vertices[i]
        qx, qy, _ = vertices[i - 1]
        nx, ny, _ = vertices[(i + 1) % n]
        if radius <= 0:
            corners.append(((px, py), (px, py), None))
            continue
        l1 = math.hypot(px - qx, py - qy)
        l2 = math.hypot(nx - px, ny - py)
        d1 = ((px - qx) / l1, (py - qy) / l1)
        d2 = ((nx - px) / l2, (ny - py) / l2)
        turn = math.atan2(d1[0] * d2[1] - d1[1] * d2[0], d1[0] * d2[0] + d1[1] * d2[1])
        tangent = radius * math.tan(abs(turn) / 2)
        if tangent > l1 + 1e-9 or tangent > l2 + 1e-9:
            raise ValueError(f"radius {radius} does not fit the corner at ({px}, {py})")
        t1 = (px - d1[0] * tangent, py - d1[1] * tangent)
        t2 = (px + d2[0] * tangent, py + d2[1] * tangent)
        side = 1.0 if turn > 0 else -1.0
        centre = (t1[0] - side * d1[1] * radius, t1[1] + side * d1[0] * radius)
        a0 = math.atan2(t1[1] - centre[1], t1[0] - centre[0])
        arc = Arc(centre[0], centre[1], radius, a0, a0 + turn)
        corners.append((t1, t2, arc))
    contour = []
    for i in range(n):
        entry, exit_, arc = corners[i]
        if arc is not None:
            contour.append(arc)
        next_entry = corners[(i + 1) % n][0]
        if math.hypot(next_entry[0] - exit_[0], next_entry[1] - exit_[1]) > 1e-12:
            contour.append(Line(exit_[0], exit_[1], next_entry[0], next_entry[1]))
    return contour


def circle(cx, cy, r, clockwise=False):
    if clockwise:
        return [Arc(cx, cy, r, 2 * math.pi, 0.0)]
    return [Arc(cx, cy, r, 0.0, 2 * math.pi)]


def reversed_contour(contour):
    out = []
    for seg in reversed(contour):
        if isinstance(seg, Line):
            out.append(Line(seg.x1, seg.y1, seg.x0, seg.y0))
        else:
            out.append(Arc(seg.cx, seg.cy, seg.r, seg.a1, seg.a0))
    return out
