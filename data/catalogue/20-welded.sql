-- Input boxes over the welded items' pictures (in typing order) and their formulas.
-- Dimensions in mm; p density in g/cm³; results in cm², kg/m and m²/m.
INSERT INTO WELDMARKINFO (SECTIONID, TEXT, POS, CENTER) VALUES
    (1, 'H', '8,140', 'N'),
    (1, 'B', '146,16', 'Y'),
    (1, 'tw', '182,180', 'N'),
    (1, 'tf', '204,44', 'N'),
    (2, 'H', '8,140', 'N'),
    (2, 'B', '146,16', 'Y'),
    (2, 'tw', '204,180', 'N'),
    (2, 'tf', '204,44', 'N');

INSERT INTO WELDCALCINFO (SECTIONID, AREA, WEIGHTPERM, AREAPERM) VALUES
    (1, '(2*B*tf+(H-2*tf)*tw)/100', '(2*B*tf+(H-2*tf)*tw)*p/1000', '(2*H+4*B-2*tw)/l'),
    (2, '(2*B*tf+2*(H-2*tf)*tw)/100', '(2*B*tf+2*(H-2*tf)*tw)*p/1000', '2*(H+B)/l');
