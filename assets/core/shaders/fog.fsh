// The mask is white where nothing is seen. It covers the same ground as the picture, which must not lie in an atlas.
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord).r;
}
