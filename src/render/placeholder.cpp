// Painting of display lists lives here.
