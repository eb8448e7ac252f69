"""Blender materials that follow the game's material records and shade as the game does.

Ambient light, rim light and fog are computed in the shader, so a picture needs few samples and has no noise.
"""

import json

import bpy

from kit.colours import linear
from kit.paths import MATERIALS, PICTURES


class Graph:
    """A short way to write shader node trees."""

    def __init__(self, owner):
        owner.use_nodes = True
        self._tree = owner.node_tree
        self._tree.nodes.clear()

    def node(self, kind, inputs=None, **settings):
        """Adds a node and returns its outputs. `inputs` maps names or indices to values or other nodes' outputs."""
        node = self._tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        for key, value in (inputs or {}).items():
            if isinstance(value, bpy.types.NodeSocket):
                self._tree.links.new(value, node.inputs[key])
            else:
                node.inputs[key].default_value = linear(value) if isinstance(value, str) else value
        return node.outputs

    def blend(self, operation, first, second, amount=1.0):
        """Combines two colours by "MIX", "ADD" or "MULTIPLY"."""
        return self.node("MixRGB", {0: amount, 1: first, 2: second}, blend_type=operation)[0]

    def ramp(self, value, start, end, low=0.0, high=1.0):
        """Maps start..end to low..high, clamped."""
        return self.node("MapRange", {0: value, 1: start, 2: end, 3: low, 4: high})[0]

    def picture(self, resource):
        """The colour and alpha of a picture in content/, or of plain white."""
        if not resource:
            return "#FFFFFF", 1.0
        path = next(PICTURES.glob(f"{resource}.*"))
        return self.node("TexImage", image=bpy.data.images.load(str(path), check_existing=True))

    def seen(self, colour):
        """A shader that shows a colour to the camera and lights nothing."""
        return self.node("Emission", {0: colour, 1: self.node("LightPath")["Is Camera Ray"]})[0]


def _surface(graph, record, look, colour):
    """The shader of an opaque surface, before fog."""
    glow = graph.blend("MULTIPLY", record.get("emission", "#000000"), graph.picture(record.get("emissionTexture"))[0])
    glow_amount = look.night if record.get("glowsOnlyAtNight") else 1.0
    if not record.get("lit", True):
        return graph.seen(graph.blend("ADD", colour, glow, glow_amount))
    upness = graph.node("SeparateXYZ", {0: graph.node("NewGeometry")["Normal"]})["Z"]
    ambient = graph.blend("MIX", look.ground_light, look.sky_light, graph.ramp(upness, -1, 1))
    light = graph.blend("ADD", graph.blend("MULTIPLY", colour, ambient), glow, glow_amount)
    rim = graph.ramp(graph.node("LayerWeight")["Facing"], 0.55, 1, 0, record.get("rim", 0.0))
    light = graph.blend("ADD", light, look.rim_light, rim)
    return graph.node("AddShader", {0: graph.seen(light), 1: graph.node("BsdfDiffuse", {0: colour})[0]})[0]


def dress(material, look):
    """Gives a Blender material the shader that its record of the same name describes."""
    path = MATERIALS / f"{material.name}.json"
    record = json.loads(path.read_text()) if path.exists() else {}
    graph = Graph(material)
    material.cycles.sample_as_light = False
    vertex, texture = graph.node("VertexColor", layer_name="Color"), graph.picture(record.get("texture"))
    colour = graph.blend("MULTIPLY", graph.blend("MULTIPLY", vertex[0], texture[0]), record.get("color", "#FFFFFF"))
    shader = _surface(graph, record, look, colour)
    blend = record.get("blend", "OPAQUE")
    if look.fog and record.get("fog", True) and blend != "ADDITIVE":
        amount = graph.ramp(graph.node("CameraData")["View Z Depth"], *look.fog)
        shader = graph.node("MixShader", {0: amount, 1: shader, 2: graph.seen(look.horizon)})[0]
    if blend != "OPAQUE":
        clear = graph.node("BsdfTransparent")[0]
        if blend == "ADDITIVE":
            shader = graph.node("AddShader", {0: shader, 1: clear})[0]
        alpha = graph.node("Math", {0: vertex[1], 1: texture[1]}, operation="MULTIPLY")[0]
        shader = graph.node("MixShader", {0: alpha, 1: clear, 2: shader})[0]
    graph.node("OutputMaterial", {0: shader})
