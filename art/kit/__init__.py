"""The modelling kit that all makers share.

Everything is in the engine's axes (x right, y up, z away from the camera), in metres and degrees.

    mesh, shapes    polygon meshes with vertex colours, and the solids they are built of
    node            named hierarchies of meshes and markers
    occlusion       ambient occlusion baked into the vertex colours
    scene           Blender objects and .glb files
    render          pictures, shaded like the game
    sheets          contact sheets
    paths, colours  small helpers that need no Blender
"""
