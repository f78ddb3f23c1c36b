class ArtError(Exception):
    """A fault in the sources or a failing tool, told to the artist without a traceback."""
