Keelview sample payload: placeholder boot loader module "trig.mod".
