"""Checks of the outline integration against closed forms and printed tables.

    python3 -m unittest discover -s tools/catalogue
"""

import math
import unittest

import geometry
import shapes
from record import computed_properties


class ClosedForms(unittest.TestCase):
    def test_rectangle_off_the_origin(self):
        p = geometry.properties([geometry.rounded_polygon([(3, 5, 0), (13, 5, 0), (13, 25, 0), (3, 25, 0)])])
        self.assertAlmostEqual(p.area, 200)
        self.assertAlmostEqual(p.cx, 8)
        self.assertAlmostEqual(p.cy, 15)
        self.assertAlmostEqual(p.ix, 10 * 20**3 / 12)
        self.assertAlmostEqual(p.iy, 20 * 10**3 / 12)
        self.assertAlmostEqual(p.sx, 10 * 10 * 5)
        self.assertAlmostEqual(p.sy, 20 * 5 * 2.5)

    def test_ring(self):
        p = geometry.properties(shapes.round_tube(10, 1))
        self.assertAlmostEqual(p.area, math.pi * (25 - 16))
        self.assertAlmostEqual(p.ix, math.pi / 4 * (5**4 - 4**4))
        self.assertAlmostEqual(p.sx, 2 / 3 * (5**3 - 4**3))
        self.assertAlmostEqual(p.sy, p.sx)

    def test_rounded_corners_remove_their_spandrels(self):
        p = geometry.properties([geometry.rounded_polygon([(0, 0, 2), (10, 0, 2), (10, 10, 2), (0, 10, 2)])])
        self.assertAlmostEqual(p.area, 100 - 4 * (4 - math.pi))
        self.assertAlmostEqual(p.cx, 5)
        self.assertAlmostEqual(p.cy, 5)

    def test_concave_fillet_adds_its_spandrel(self):
        sharp = geometry.properties(shapes.angle(50, 50, 5, 0, 0))
        filleted = geometry.properties(shapes.angle(50, 50, 5, 6, 0))
        self.assertAlmostEqual(filleted.area - sharp.area, 36 * (1 - math.pi / 4))

    def test_radius_too_large_for_its_corner_is_refused(self):
        with self.assertRaises(ValueError):
            geometry.rounded_polygon([(0, 0, 0), (10, 0, 0), (10, 2, 3), (0, 2, 0)])


class PrintedTables(unittest.TestCase):
    """Sizes whose standards print their properties: the outline must reproduce them."""

    def assert_close(self, computed, printed, tolerance=0.005):
        for name, value in printed.items():
            self.assertLessEqual(abs(computed[name] - value) / value, tolerance, f"{name}: {computed[name]} vs {value}")

    def test_sloped_flange_i_beam(self):  # ГОСТ 8239-89 No. 20
        c = computed_properties(shapes.i_beam(200, 100, 5.2, 8.4, 9.5, 4, slope=0.12))
        self.assert_close(c, {"A": 26.8, "Ix": 1840, "Wx": 184, "Sx": 104, "Iy": 115, "Wy": 23.1})

    def test_sloped_flange_channel(self):  # ГОСТ 8240-97 20У
        c = computed_properties(shapes.channel(200, 76, 5.2, 9, 9.5, 4, slope=0.10))
        self.assert_close(c, {"A": 23.4, "Ix": 1520, "Wx": 152, "Sx": 87.8, "Iy": 113, "Wy": 20.5, "x0": 2.07})

    def test_unequal_angle(self):  # ГОСТ 8510-86 100x63x8
        c = computed_properties(shapes.angle(100, 63, 8, 10, 3.3))
        self.assert_close(c, {"A": 12.57, "Ix": 126.96, "Wx": 19.01, "Iy": 39.21, "Wy": 8.17, "x0": 1.497, "y0": 3.322})

    def test_bent_channel(self):  # ГОСТ 8278-83 30x25x3
        c = computed_properties(shapes.bent_channel(30, 25, 3, 5))
        self.assert_close(c, {"A": 2.05, "Ix": 2.73, "Sx": 1.10, "Iy": 1.24}, tolerance=0.01)


if __name__ == "__main__":
    unittest.main()
