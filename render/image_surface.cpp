// QImage surface
