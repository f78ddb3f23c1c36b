"""The rig compiler: SVG parts and rig scripts in, skeletons, atlases and posed pictures out (docs/units-art.md)."""
