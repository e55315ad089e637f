-- Column labels of the torsion and warping constants: It, the St Venant
-- torsion constant; Iw, the warping constant; e0, the distance from the
-- centroid to the shear centre (the quantities of GB 50017's stability checks).
INSERT INTO HEADERNAMES ("INDEX", HEADERNAME) VALUES
    ('It', 'It(cm⁴)'),
    ('Iw', 'Iw(cm⁶)'),
    ('e0', 'e0(cm)');
