Keelview sample payload: placeholder boot loader module "mdraid1x.mod".
