// One light pass; a covered dialog runs it over its own output several times. Each sample falls between four pixels,
// so the texture's filter averages sixteen in all.
precision highp float;
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec2 reach = u_texelSize * 1.5;
    vec4 sum = texture2D(u_texture, v_texCoord + reach) + texture2D(u_texture, v_texCoord - reach) +
               texture2D(u_texture, v_texCoord + vec2(reach.x, -reach.y)) +
               texture2D(u_texture, v_texCoord + vec2(-reach.x, reach.y));
    gl_FragColor = sum * 0.25 * v_color;
}
