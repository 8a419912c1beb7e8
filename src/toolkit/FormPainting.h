#pragma once

class QPainter;
class TForm;

// The client area as on screen, in client coordinates, painted with any painter:
// self-painting controls draw through their own canvas code, so on paper their lines
// and texts stay vector; any other control falls back to an image of itself.
void PaintFormClientArea(const TForm& form, QPainter& painter);
