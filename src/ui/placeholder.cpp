// The main window and its tabs live here.
