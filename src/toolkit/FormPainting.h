#pragma once

class QPainter;
class TForm;

// The client area as on screen, in client coordinates, painted with any painter:
// self-painting controls draw through their own canvas code, so on paper their lines
// and texts stay vector; any other control falls back to an image of itself.
void PaintFormClientArea(const TForm& form, QPainter& painter);
// The form's content from its top-left corner, width by height, wherever the window is
// scrolled and whatever its size.
void PaintFormContent(const TForm& form, QPainter& painter, int width, int height);
