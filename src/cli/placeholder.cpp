// Command-line commands live here.
