Keelview sample payload: placeholder boot loader module "videotest.mod".
