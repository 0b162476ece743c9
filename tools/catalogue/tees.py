def split_tees(type_text, series, corrections): return []
