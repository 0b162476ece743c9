"""The rules every generated type keeps: the standard's order, no repeated
designation, one inner height per rolled beam number.

    python3 -m unittest discover -s tools/catalogue
"""

import unittest

import generate
from record import Record
from rules import catalogue_faults, inner_height_faults, order_faults
from tables import Corrections

TYPE = "Уголки равнополочные по ГОСТ 8509-93"


class StandardOrder(unittest.TestCase):
    def test_sizes_in_the_standards_order_pass(self):
        ascending = [
            ["50x5", "50x6", "56x4", "100x10"],
            ["100x63x8", "100x65x7", "110x70x6.5"],
            ["12Б1", "12Б2", "14Б1", "100Б4"],
            ["24ДБ1", "27ДБ1", "45ДБ2", "30ДШ1"],
            ["5У", "6,5У", "8У", "16У", "16аУ", "18У"],
            ["10БТ1", "11,5ШТ1"],
            ["10x1", "10.2x1", "114x6", "114.3x3", "1420x10"],
            ["25x25x2.5", "25x25x3", "30x30x2"],
        ]
        for markas in ascending:
            with self.subTest(markas=markas):
                self.assertEqual(order_faults(TYPE, markas), [])

    def test_a_size_out_of_order_is_named(self):
        faults = order_faults(TYPE, ["50x5", "56x4", "50x6"])
        self.assertEqual(faults, [f"{TYPE}: 50x6 stands after 56x4"])

    def test_a_variant_before_its_plain_number_is_named(self):
        self.assertEqual(len(order_faults(TYPE, ["16аУ", "16У"])), 1)

    def test_a_repeated_designation_is_named(self):
        faults = order_faults(TYPE, ["50x5", "50x6", "50x6"])
        self.assertIn(f"{TYPE}: 50x6 is listed twice", faults)

    def test_only_the_standards_own_inversion_is_accepted(self):
        series_d = "Двутавры дополнительной серии по ГОСТ 26020-83"
        self.assertEqual(order_faults(series_d, ["27ДБ1", "36ДБ1", "35ДБ1", "40ДБ1"]), [])
        self.assertEqual(len(order_faults(series_d, ["40ДБ1", "35ДБ1"])), 1)
        self.assertEqual(len(order_faults(TYPE, ["36x4", "35x4"])), 1)


def beam(marka, h_mm, t_mm, table="gost_26020_83"):
    return Record("Двутавры нормальные (Б) по ГОСТ 26020-83", table, marka, h_mm / 10, 28.0, 1.4, t_mm / 10)


class InnerHeight(unittest.TestCase):
    def test_beams_of_one_number_share_their_inner_height(self):
        self.assertEqual(inner_height_faults([beam("80Б1", 791, 17), beam("80Б2", 798, 20.5)]), [])

    def test_a_slip_in_the_height_is_caught(self):
        faults = inner_height_faults([beam("80Б1", 791, 17), beam("80Б2", 796, 20.5)])
        self.assertEqual(len(faults), 1)
        self.assertTrue(faults[0].startswith("80Б2: h - 2t = 755.0 mm"))

    def test_numbers_series_and_other_tables_are_judged_apart(self):
        records = [
            beam("80Б1", 791, 17),
            beam("90Б1", 893, 18.5),
            beam("45ДБ1", 450, 11),
            beam("45ДБ2", 450, 13.3),
            beam("70Б0", 691.6, 14.5, table="sto_aschm_20_93"),
            beam("70Б1", 691, 15.5, table="sto_aschm_20_93"),
        ]
        self.assertEqual(inner_height_faults(records), [])


class ShippedTables(unittest.TestCase):
    def test_the_generated_catalogue_breaks_no_rule(self):
        groups = generate.build_records(Corrections())
        self.assertEqual(catalogue_faults(generate.TYPE_LIST, groups), [])


if __name__ == "__main__":
    unittest.main()
