Keelview sample payload: placeholder boot loader module "raid6rec.mod".
