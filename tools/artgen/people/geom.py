# Body geometry shared by people and outfits (one viewBox per size class).
ADULT = dict(W=144, H=470, cx=72,
    face=(72, 88, 54, 56), ears=((18, 96), (126, 96), 11),
    eyes=((52, 96), (92, 96)), erx=10, ery=12.5, pr=6.5,
    brow_y=78, nose=(72, 108), mouth_y=121, mouth_w=10, cheeks=((36, 114), (108, 114)),
    neck=(60, 128, 24, 50),
    torso=(34, 110, 158, 298), notch=(14, 14),
    arm=((36, 180), (20, 274)), armw=19, hand=((19, 285), 11.5),
    hips=(36, 276, 72, 48), yh=290, hem=345,
    sw=7, dw=5)
CHILD = dict(W=120, H=300, cx=60,
    face=(60, 62, 46, 46), ears=((14, 68), (106, 68), 9),
    eyes=((43, 68), (77, 68)), erx=9, ery=11, pr=5.6,
    brow_y=52, nose=(60, 80), mouth_y=87, mouth_w=9, cheeks=((28, 86), (92, 86)),
    neck=(50, 96, 20, 34),
    torso=(30, 90, 114, 196), notch=(11, 11),
    arm=((32, 128), (18, 176)), armw=15, hand=((17, 185), 9.5),
    hips=(32, 178, 56, 36), yh=188, hem=230,
    sw=7, dw=5)

def mirror(G, x):
    return G["W"] - x
