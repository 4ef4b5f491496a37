Keelview sample payload: placeholder boot loader module "videoinfo.mod".
