-- Column labels of the torsion and warping constants: It, the St Venant
-- torsion constant; Iw, the warping constant; e0, the distance of the shear
-- centre from the centre line of the web (channels and lipped C).
INSERT INTO HEADERNAMES ("INDEX", HEADERNAME) VALUES
    ('It', 'It(cm⁴)'),
    ('Iw', 'Iw(cm⁶)'),
    ('e0', 'e0(cm)');
