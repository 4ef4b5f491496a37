Keelview sample payload: placeholder boot loader module "hdparm.mod".
