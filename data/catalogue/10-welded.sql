-- Welded items (TYPE 0), their input boxes over the picture (in typing order)
-- and their formulas. Dimensions in mm; p density in g/cm³; results in cm²,
-- kg/m and m²/m.
INSERT INTO SECTIONTABLE (ID, TYPE, NAME, "ORDER", ICON, ICONCOUNT, IMAGE, NORMTABLE) VALUES
    (1, 0, 'H型钢', 1, '/images/icons/weld_h.png', 4, '/images/sections/weld_h.png', NULL),
    (2, 0, '箱形', 2, '/images/icons/weld_box.png', 4, '/images/sections/weld_box.png', NULL);

INSERT INTO WELDMARKINFO (SECTIONID, TEXT, POS, CENTER) VALUES
    (1, 'H', '8,162', 'N'),
    (1, 'B', '180,27', 'Y'),
    (1, 'tw', '200,188', 'N'),
    (1, 'tf', '196,100', 'N'),
    (2, 'H', '8,162', 'N'),
    (2, 'B', '180,27', 'Y'),
    (2, 'tw', '150,190', 'N'),
    (2, 'tf', '150,100', 'N');

INSERT INTO WELDCALCINFO (SECTIONID, AREA, WEIGHTPERM, AREAPERM) VALUES
    (1, '(2*B*tf+(H-2*tf)*tw)/100', '(2*B*tf+(H-2*tf)*tw)*p/1000', '(2*H+4*B-2*tw)/l'),
    (2, '(2*B*tf+2*(H-2*tf)*tw)/100', '(2*B*tf+2*(H-2*tf)*tw)*p/1000', '2*(H+B)/l');
