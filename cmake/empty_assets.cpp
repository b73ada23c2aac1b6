// The asset table of a build without the web interface.
