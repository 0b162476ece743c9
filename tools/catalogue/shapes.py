"""Section outlines of the catalogue's profile families, in millimetres.

Each builder returns the contours of geometry.properties: the outer contour
counter-clockwise, holes clockwise.  The catalogue x axis is horizontal and the
y axis vertical, with the section standing as its standard draws it: I-beams,
channels and tees with the web vertical, angles with one leg on the x axis.
"""

from geometry import circle, reversed_contour, rounded_polygon


def i_beam(h, b, s, t, root, toe=0.0, slope=0.0):
    """Rolled I-beam.  With a flange slope the thickness t is measured half way
    along the outstand, (b - s) / 4 from the tip, as ГОСТ 8239 and 19425 do."""
    outstand = (b - s) / 2
    tip = t - slope * outstand / 2
    at_web = t + slope * outstand / 2
    half_h, half_b, half_s = h / 2, b / 2, s / 2
    return [
        rounded_polygon(
            [
                (half_b, -half_h, 0),
                (half_b, -half_h + tip, toe),
                (half_s, -half_h + at_web, root),
                (half_s, half_h - at_web, root),
                (half_b, half_h - tip, toe),
                (half_b, half_h, 0),
                (-half_b, half_h, 0),
                (-half_b, half_h - tip, toe),
                (-half_s, half_h - at_web, root),
                (-half_s, -half_h + at_web, root),
                (-half_b, -half_h + tip, toe),
                (-half_b, -half_h, 0),
            ]
        )
    ]


def channel(h, b, s, t, root, toe=0.0, slope=0.0):
    """Rolled channel, web back on x = 0.  With a flange slope the thickness t is
    measured half way along the outstand, (b - s) / 2 from the tip (ГОСТ 8240)."""
    outstand = b - s
    tip = t - slope * outstand / 2
    at_web = t + slope * outstand / 2
    half_h = h / 2
    return [
        rounded_polygon(
            [
                (0, -half_h, 0),
                (b, -half_h, 0),
                (b, -half_h + tip, toe),
                (s, -half_h + at_web, root),
                (s, half_h - at_web, root),
                (b, half_h - tip, toe),
                (b, half_h, 0),
                (0, half_h, 0),
            ]
        )
    ]


def angle(vertical_leg, horizontal_leg, t, root, toe):
    """Rolled angle with its heel at the origin."""
    return [
        rounded_polygon(
            [
                (0, 0, 0),
                (horizontal_leg, 0, 0),
                (horizontal_leg, t, toe),
                (t, t, root),
                (t, vertical_leg, toe),
                (0, vertical_leg, 0),
            ]
        )
    ]


def tee(height, b, s, t, root):
    """Tee cut from a parallel-flange I-beam: flange on top, stem downwards."""
    half_b, half_s = b / 2, s / 2
    return [
        rounded_polygon(
            [
                (-half_s, -height, 0),
                (half_s, -height, 0),
                (half_s, -t, root),
                (half_b, -t, 0),
                (half_b, 0, 0),
                (-half_b, 0, 0),
                (-half_b, -t, 0),
                (-half_s, -t, root),
            ]
        )
    ]


def bent_channel(h, b, s, inner_radius):
    """Cold-bent channel of constant thickness s, web back on x = 0."""
    half_h = h / 2
    outer = inner_radius + s
    return [
        rounded_polygon(
            [
                (0, -half_h, outer),
                (b, -half_h, 0),
                (b, -half_h + s, 0),
                (s, -half_h + s, inner_radius),
                (s, half_h - s, inner_radius),
                (b, half_h - s, 0),
                (b, half_h, 0),
                (0, half_h, outer),
            ]
        )
    ]


def lipped_channel(h, b, lip, s, inner_radius):
    """Cold-bent C-profile: a channel whose flanges end in lips turned inwards."""
    half_h = h / 2
    outer = inner_radius + s
    return [
        rounded_polygon(
            [
                (0, -half_h, outer),
                (b, -half_h, outer),
                (b, -half_h + lip, 0),
                (b - s, -half_h + lip, 0),
                (b - s, -half_h + s, inner_radius),
                (s, -half_h + s, inner_radius),
                (s, half_h - s, inner_radius),
                (b - s, half_h - s, inner_radius),
                (b - s, half_h - lip, 0),
                (b, half_h - lip, 0),
                (b, half_h, outer),
                (0, half_h, outer),
            ]
        )
    ]


def zed(h, b, s, inner_radius):
    """Cold-bent Z-profile: web centred on x = 0, top flange to the right,
    bottom flange to the left, each flange b wide over the web."""
    half_h, half_s = h / 2, s / 2
    reach = b - half_s
    outer = inner_radius + s
    return [
        rounded_polygon(
            [
                (-reach, -half_h, 0),
                (half_s, -half_h, outer),
                (half_s, half_h - s, inner_radius),
                (reach, half_h - s, 0),
                (reach, half_h, 0),
                (-half_s, half_h, outer),
                (-half_s, -half_h + s, inner_radius),
                (-reach, -half_h + s, 0),
            ]
        )
    ]


def round_tube(d, t):
    return [circle(0, 0, d / 2), circle(0, 0, d / 2 - t, clockwise=True)]


def box(h, b, t, outer_radius, inner_radius):
    """Closed rectangular section h high and b wide with rounded corners."""
    half_h, half_b = h / 2, b / 2
    outer = rounded_polygon(
        [(half_b, -half_h, outer_radius), (half_b, half_h, outer_radius), (-half_b, half_h, outer_radius), (-half_b, -half_h, outer_radius)]
    )
    ih, ib = half_h - t, half_b - t
    inner = rounded_polygon([(ib, -ih, inner_radius), (ib, ih, inner_radius), (-ib, ih, inner_radius), (-ib, -ih, inner_radius)])
    return [outer, reversed_contour(inner)]
