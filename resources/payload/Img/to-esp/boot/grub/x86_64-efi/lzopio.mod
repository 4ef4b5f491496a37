Keelview sample payload: placeholder boot loader module "lzopio.mod".
